// Writes pictures of the main window in its main states, for reviewing the
// look and for the README:
//
//   screenshots [folder]
//
// The window runs offscreen with a simulated ESC behind a simulated cable and
// the demo catalogue beside this program. Run it with QT_SCALE_FACTOR=2 for
// the pictures of a 200 % screen (their names end in "@2x").
#include "app/CAboutDlg.h"
#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "app/ControlIds.h"
#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "link/PortSource.h"
#include "tools/devicesim/SimulatedDevice.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

class Camera {
public:
    explicit Camera(QString folder, qreal ratio)
        : folder(std::move(folder)), suffix(ratio > 1.01 ? QStringLiteral("@%1x").arg(ratio) : QString()) {}

    bool Take(QWidget& widget, const QString& name) const {
        QCoreApplication::processEvents();
        const QString path = folder + QLatin1Char('/') + name + suffix + QStringLiteral(".png");
        const bool saved = widget.grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(QDir::toNativeSeparators(path)));
        return saved;
    }

private:
    QString folder;
    QString suffix;
};

QString StatusText(CZelvonarRirovaTARVOUSBLinkDlg& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("statusLabel"))->text();
}

// An update in progress: the preselected firmware written to the simulated
// ESC, caught while the status line shows a percentage. Skipped (false) while
// the update worker has no transfer to run or the simulator plays no update.
bool ShowUpdateInProgress(CZelvonarRirovaTARVOUSBLinkDlg& dialog) {
    if (dialog.SelectedIndex(ControlId::EscFirmwareCombo) < 0) {
        return false;
    }
    dialog.Logic().OnCommand(ControlId::EscFirmwareSaveButton);
    return WaitUntil([&] { return StatusText(dialog).contains(QLatin1Char('%')); }, 5000);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }

    devicesim::DeviceSimulator cable;
    devicesim::SimulatedDevice esc(devicesim::SimulatedDevice::Kind::Esc);
    // The demo catalogue's "Demo ESC 45A" running "ESC 45A V1.0".
    esc.SetIdentification(devicesim::demo::Esc45A);
    cable.SetResponder(esc.MakeResponder());
    FixedPortSource ports({cable.PortEntry()});

    CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, CZelvonarRirovaTARVOUSBLinkApp::ExeDirectory());
    if (!dialog.OnInitDialog()) {
        std::fprintf(stderr, "the demo catalogue beside this program could not be opened\n");
        return 1;
    }
    dialog.show();
    const Camera camera(folder, dialog.devicePixelRatioF());
    int failures = 0;
    WaitUntil([&] { return dialog.isVisible(); }, 2000);
    failures += !camera.Take(dialog, QStringLiteral("start"));

    dialog.MenuAction(CommandId::DeviceEsc)->trigger();
    if (WaitUntil([&] { return StatusText(dialog) == QStringLiteral("Please Select ESC Firmware"); }, 8000)) {
        failures += !camera.Take(dialog, QStringLiteral("esc-identified"));
    } else {
        std::fprintf(stderr, "the simulated ESC was not identified\n");
        ++failures;
    }

    {
        CAboutDlg about(dialog.Logic().Session().CatalogueVersion(), &dialog);
        about.show();
        WaitUntil([&] { return about.isVisible(); }, 2000);
        failures += !camera.Take(about, QStringLiteral("about"));
    }

    if (ShowUpdateInProgress(dialog)) {
        failures += !camera.Take(dialog, QStringLiteral("update-in-progress"));
    } else {
        std::printf("skipped update-in-progress: no update ran against the simulated ESC\n");
    }

    dialog.done(0);
    dialog.Teardown();
    return failures == 0 ? 0 : 1;
}
