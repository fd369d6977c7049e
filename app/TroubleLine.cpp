#include "app/TroubleLine.h"

#include "diag/CableDiagnosis.h"
#include "diag/FindingText.h"
#include "app/MainDialogLogic.h"
#include "diag/UsbCableDevices.h"
#include "app/WindowLook.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <chrono>

namespace {

// The status text takes the panel's first line; the hint the rest of it.
constexpr int StatusLineHeight = 22;
constexpr int HintPixelSize = 11;

} // namespace

TroubleLine::TroubleLine(QWidget* client, QMenu* helpMenu, MainDialogLogic& logic, QWidget* boxOwner)
    : QObject(client), logic(logic), boxOwner(boxOwner) {
    hint = new QLabel(client);
    hint->setObjectName(QStringLiteral("hintLabel"));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    //: What the hint line below the status line is, for a screen reader.
    hint->setAccessibleDescription(tr("Hint"));
    const QRect status = WindowLook::PlaceOf(ControlId::StatusLabel);
    hint->setGeometry(status.adjusted(0, StatusLineHeight, 0, 0));
    QFont font = WindowLook::DialogFont();
    font.setPixelSize(HintPixelSize);
    hint->setFont(font);
    QPalette colours = hint->palette();
    colours.setColor(QPalette::WindowText, WindowLook::ToQColor(WindowLook::PanelText));
    colours.setColor(QPalette::Window, WindowLook::PanelBackground);
    hint->setPalette(colours);
    hint->setAutoFillBackground(true);
    hint->hide();

    helpMenu->addSeparator();
    action = helpMenu->addAction(tr(MenuText));
    action->setObjectName(QStringLiteral("cableDiagnosisAction"));
    connect(action, &QAction::triggered, this, [this] { ShowCableDiagnosis(); });

    timer = new QTimer(this);
    timer->setInterval(LookIntervalMs);
    connect(timer, &QTimer::timeout, this, [this] { LookAtCable(); });
}

void TroubleLine::StartLooking() {
    if (!timer->isActive()) {
        timer->start();
    }
}

bool TroubleLine::IsLooking() const { return timer->isActive(); }

void TroubleLine::ShowHint(const QString& text) {
    hint->setText(text);
    hint->setAccessibleName(text);
    hint->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        hint->raise();
    }
}

void TroubleLine::LookAtCable() {
    // Only a chosen device with no open port can be waiting on a cable; the
    // USB devices are read only then.
    const bool waiting = logic.Session().Snapshot().WaitingForCable();
    const std::vector<UsbCableDevice> devices =
        waiting ? FindUsbCableDevices(systemRoots.sys) : std::vector<UsbCableDevice>{};
    // Where the system says why the cable has no port (Windows' device
    // problems), the hint says that and the fix.
    logic.CableLooked(!devices.empty(), std::chrono::steady_clock::now(), CableProblemHint(devices));
}

void TroubleLine::ShowCableDiagnosis() {
    QList<Finding> findings;
    QString summary;
    if (logic.Session().Snapshot().connection != ConnectionState::NoLink) {
        summary = tr("The cable's port is open: the cable works.");
    } else {
        const CableDiagnosis diagnosis = DiagnoseCable(systemRoots);
        findings = diagnosis.findings;
        for (const Finding& finding : findings) {
            if (finding.kind == Finding::Kind::Problem) {
                //: %1 is what is wrong with the cable, %2 what to do about it.
                summary = tr("%1\n\nFix: %2").arg(finding.cause, finding.fix);
                break;
            }
        }
        if (summary.isEmpty() && !findings.isEmpty()) {
            summary = findings.first().cause;
        }
    }
    CloseBox();
    //: The caption of the box opened by Help > Cable diagnosis…
    box = new QMessageBox(QMessageBox::Information, tr("Cable diagnosis"), summary, QMessageBox::Ok,
                          boxOwner);
    box->setObjectName(QStringLiteral("cableDiagnosisBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    if (!findings.isEmpty()) {
        box->setDetailedText(FindingsAsText(findings));
    }
    box->setModal(false);
    box->show();
}

void TroubleLine::CloseBox() {
    if (box) {
        box->close();
        delete box;
    }
}
