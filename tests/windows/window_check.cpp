// Runs the Windows build of the window against a link cable on COM1 and says
// what it saw: the window's size, the ESC it identified, and a firmware
// written through it. Made for scripts/test-windows-app.sh, which maps a
// simulated cable to COM1 under Wine and compares the ESC's flash with the
// file afterwards.
//
//   window-check FIRMWARE RUNNING WRITTEN SCREENSHOT
//   window-check --language LANGUAGE
// FIRMWARE: the file name to pick in the ESC's list; RUNNING and WRITTEN: the
// firmware the ESC must report before and after; SCREENSHOT: a PNG of the
// screen, taken once the ESC is identified. With --language it only builds
// the window in the user's language, as the program does, and checks that
// the language chosen is LANGUAGE and that the status line speaks it.
//
// Only the list of serial ports is stood in for: Wine lists COM1 without the
// USB identifiers of a cable, so the entry says what Windows says for a cable
// on COM1. Opening the port, the exchanges, the catalogue and the window are
// the program's own.
#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "app/ControlIds.h"
#include "link/LinkDiscovery.h"
#include "link/PortSource.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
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

template <typename Widget> Widget* Find(QWidget& dialog, const char* name) {
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A cable on COM1, as the Windows device list describes it.
SSerInfo CableOnCom1() {
    SSerInfo port;
    port.path = QStringLiteral("COM1");
    port.usbVendorId = LinkDiscovery::CableUsbIds[0].vendor;
    port.usbProductId = LinkDiscovery::CableUsbIds[0].product;
    port.usbProduct = QStringLiteral("USB to UART Bridge");
    return port;
}

} // namespace

// The window built in the user's language, which the application object
// chose as the program's does: it must be the one expected, and the status
// line must say its first prompt in it.
int CheckLanguage(const CZelvonarRirovaTARVOUSBLinkApp& app, const QString& expected) {
    const QString language = app.Language();
    Say(QStringLiteral("language: %1").arg(language.isEmpty() ? QStringLiteral("English") : language));
    FixedPortSource ports;
    CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, CZelvonarRirovaTARVOUSBLinkApp::ExeDirectory());
    if (!dialog.OnInitDialog()) {
        std::fprintf(stderr, "the catalogue beside this program could not be opened\n");
        return 1;
    }
    const char* prompt = "Please select a device from the menu";
    const QString status = Find<QLabel>(dialog, "statusLabel")->text();
    Say(QStringLiteral("status line: %1").arg(status));
    dialog.Teardown();
    if (language != expected || status != QCoreApplication::translate("MainDialogLogic", prompt) ||
        status == QString::fromLatin1(prompt)) {
        std::fprintf(stderr, "FAILED: the window does not speak %s\n", expected.toUtf8().constData());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--language") == 0) {
        CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
        return CheckLanguage(app, QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: window-check FIRMWARE RUNNING WRITTEN SCREENSHOT\n"
                             "       window-check --language LANGUAGE\n");
        return 2;
    }
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
    const QString firmware = QString::fromLocal8Bit(argv[1]);
    const QString running = QString::fromLocal8Bit(argv[2]);
    const QString written = QString::fromLocal8Bit(argv[3]);
    const QString screenshot = QString::fromLocal8Bit(argv[4]);

    FixedPortSource ports({CableOnCom1()});
    CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, CZelvonarRirovaTARVOUSBLinkApp::ExeDirectory());
    if (!dialog.OnInitDialog()) {
        std::fprintf(stderr, "the catalogue beside this program could not be opened\n");
        return 1;
    }
    dialog.show();
    int failures = 0;
    auto fail = [&failures](const QString& what) {
        std::fprintf(stderr, "FAILED: %s\n", what.toUtf8().constData());
        ++failures;
    };

    auto* client = Find<QWidget>(dialog, "client");
    WaitUntil([&] { return dialog.isVisible(); }, 5000);
    Say(QStringLiteral("window: %1 x %2").arg(client->width()).arg(client->height()));
    if (client->size() != QSize(600, 505)) {
        fail(QStringLiteral("the window is not 600 x 505"));
    }
    // What Windows sees as the window's client area: the 505 and the menu
    // bar above them. The installed program's window is compared with it.
    Say(QStringLiteral("window with its menu bar: %1 x %2").arg(dialog.width()).arg(dialog.height()));

    // Every box is recorded and closed: none is expected.
    QStringList boxes;
    auto* status = Find<QLabel>(dialog, "statusLabel");
    QStringList statusTexts;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (statusTexts.isEmpty() || statusTexts.last() != status->text()) {
            statusTexts << status->text();
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        }
    });
    watcher.start(5);

    dialog.MenuAction(CommandId::DeviceEsc)->trigger();
    auto* model = Find<QLabel>(dialog, "escModelLabel");
    auto* state = Find<QLabel>(dialog, "escStateLabel");
    if (WaitUntil([&] { return state->text() == running; }, 20000)) {
        Say(QStringLiteral("identified: %1, running %2").arg(model->text(), state->text()));
    } else {
        fail(QStringLiteral("the ESC was not identified (shown: \"%1\", status: \"%2\")").arg(state->text(), status->text()));
    }
    WaitUntil([] { return false; }, 300); // the pictures settle
    // The window drawn by itself: a grab of Wine's screen under Xvfb comes
    // back black.
    const QPixmap shot = dialog.grab();
    if (shot.save(screenshot)) {
        Say(QStringLiteral("screenshot: %1 x %2").arg(shot.width()).arg(shot.height()));
    } else {
        fail(QStringLiteral("could not write the screenshot %1").arg(screenshot));
    }

    auto* list = Find<QComboBox>(dialog, "escFirmwareCombo");
    const int index = list->findText(firmware);
    if (failures == 0 && index < 0) {
        fail(QStringLiteral("%1 is not offered").arg(firmware));
    }
    if (failures == 0) {
        list->setCurrentIndex(index);
        Find<QPushButton>(dialog, "escFirmwareSaveButton")->click();
        if (!WaitUntil([&] { return statusTexts.contains(QStringLiteral("ESC Firmware Save complete")); }, 120000)) {
            fail(QStringLiteral("the write did not complete (status: %1)").arg(statusTexts.join(QStringLiteral(" | "))));
        } else if (!WaitUntil([&] { return state->text() == written; }, 20000)) {
            fail(QStringLiteral("after the write the ESC reports \"%1\"").arg(state->text()));
        } else {
            Say(QStringLiteral("written: %1, running %2").arg(firmware, state->text()));
        }
    }
    watcher.stop();
    for (const QString& box : boxes) {
        fail(QStringLiteral("a box showed up: %1").arg(box));
    }
    dialog.done(0);
    dialog.Teardown();
    return failures == 0 ? 0 : 1;
}
