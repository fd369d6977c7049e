// The window's end against a firmware write: its close button, Ctrl-C in the
// terminal it was started from (SIGINT) and the system's requests to end the
// program (SIGTERM, SIGHUP). Before the device's flash is touched they end the
// update and the window at once and cleanly; while the flash is written the
// write is finished first. A signal the window was started with ignored
// stays ignored.
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "link/PortSource.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "app/StopRequestWatch.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <unistd.h>

using devicesim::SimulatedDevice;

namespace {

const QString ProgramFolder = QStringLiteral(ZUDA_RUNTIME_DIR "/");

// The demo's cable with a Program Card and an ESC behind it, and the window
// on it with one device chosen and its firmware selected.
struct WindowOnDevice {
    WindowOnDevice(bool programCard, StopRequests& stopRequests)
        : esc(SimulatedDevice::Kind::Esc), card(SimulatedDevice::Kind::ProgramCard), programCard(programCard),
          dialog(ports, ProgramFolder), endRequests(stopRequests, dialog) {
        devicesim::demo::BecomeDemoEsc(esc, false);
        card.SetIdentification(devicesim::demo::ProgramCard1);
        cable.SetResponder(devicesim::MakeSharedLineResponder(card, esc));
        ports.SetEntries({cable.PortEntry()});
    }

    SimulatedDevice& Device() { return programCard ? card : esc; }
    QString FileName() const { return programCard ? "DemoCard1_V1_1" : "DemoEsc45A_V1_1"; }

    // Starts the window, identifies the device and selects the firmware.
    bool Identified() {
        if (!dialog.OnInitDialog()) {
            return false;
        }
        dialog.show();
        dialog.MenuAction(programCard ? CommandId::DeviceProgramCard : CommandId::DeviceEsc)->trigger();
        auto* list =
            dialog.findChild<QComboBox*>(programCard ? "programCardFirmwareCombo" : "escFirmwareCombo");
        const LinkState& state = dialog.Logic().State();
        QElapsedTimer waited;
        waited.start();
        while (state.connectionState != ConnectionState::Device || list->findText(FileName()) < 0) {
            if (waited.elapsed() > 10000) {
                return false;
            }
            QTest::qWait(20);
        }
        list->setCurrentIndex(list->findText(FileName()));
        return true;
    }
    void Save() {
        dialog.findChild<QPushButton*>(programCard ? "programCardSaveButton" : "escFirmwareSaveButton")
            ->click();
    }
    QString Status() { return dialog.findChild<QLabel*>("statusLabel")->text(); }

    devicesim::DeviceSimulator cable;
    SimulatedDevice esc;
    SimulatedDevice card;
    bool programCard;
    FixedPortSource ports;
    CZelvonarRirovaTARVOUSBLinkDlg dialog;
    StopRequestWatch endRequests;
};

std::size_t RecordLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    std::size_t lines = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        lines += line.trimmed().isEmpty() ? 0 : 1;
    }
    return lines;
}

QString OpenBoxes() {
    QString texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            texts += QStringLiteral(" [box: %1]").arg(box->text());
        }
    }
    return texts;
}

enum class Ending { CloseButton, Interrupt, Terminate, HangUp, AllThreeSignals };

void End(WindowOnDevice& window, Ending ending) {
    switch (ending) {
    case Ending::CloseButton:
        window.dialog.close();
        return;
    case Ending::Interrupt:
        ::kill(::getpid(), SIGINT);
        return;
    case Ending::Terminate:
        ::kill(::getpid(), SIGTERM);
        return;
    case Ending::HangUp:
        ::kill(::getpid(), SIGHUP);
        return;
    case Ending::AllThreeSignals:
        // One after the other, as an impatient user and a logout would.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            ::kill(::getpid(), signal);
            QTest::qWait(50);
        }
        return;
    }
}

void AddEndings() {
    QTest::addColumn<int>("ending");
    QTest::newRow("close button") << int(Ending::CloseButton);
    QTest::newRow("SIGINT") << int(Ending::Interrupt);
    QTest::newRow("SIGTERM") << int(Ending::Terminate);
    QTest::newRow("SIGHUP") << int(Ending::HangUp);
    QTest::newRow("SIGINT, SIGTERM and SIGHUP") << int(Ending::AllThreeSignals);
}

} // namespace

class TestWindowEnd : public QObject {
    Q_OBJECT

public:
    TestWindowEnd(StopRequests& stopRequests, const sigset_t& startedIgnored)
        : stopRequests(stopRequests), startedIgnored(startedIgnored) {}

private slots:
    // A handshake step that never answers holds the update before the flash:
    // the window closes at once, nothing more is sent, the port is closed and
    // no thread is left.
    void beforeTheFlashTheWindowEndsAtOnce_data() { AddEndings(); }
    void beforeTheFlashTheWindowEndsAtOnce() {
        QFETCH(int, ending);
        WindowOnDevice window(true, stopRequests);
        QVERIFY(window.Identified());
        window.card.SetAnswer(0xD6, std::nullopt);
        window.Save();
        QTRY_VERIFY_WITH_TIMEOUT(window.card.CommandCount(0xD6) >= 1, 5000);
        // 0xD7 is also the card's identification query.
        const int identificationQueries = window.card.CommandCount(0xD7);

        End(window, Ending(ending));

        QTRY_VERIFY_WITH_TIMEOUT(!window.dialog.isVisible(), 500);
        QElapsedTimer closing;
        closing.start();
        window.dialog.Teardown();
        // At most the one exchange in flight is waited for.
        QVERIFY2(closing.elapsed() < 2500, qPrintable(QString::number(closing.elapsed())));
        QCOMPARE(window.card.CommandCount(0xD6), 1);                     // the attempt in flight, no other
        QCOMPARE(window.card.CommandCount(0xD7), identificationQueries); // no loader start
        QVERIFY(!window.card.InLoader());
        QVERIFY(!window.dialog.Logic().UpdateRunning());
        QVERIFY(!window.dialog.Logic().Monitor().HasThread());
        QVERIFY(!window.dialog.Logic().State().IsPortOpen());
        QVERIFY(window.card.ReceivedPacketAttempts().empty());
    }

    // Once the flash is being written: the close button is refused and the
    // status line says why; a request from the system is held until the
    // device is written, then the window ends. Either way the device ends
    // up holding the whole file.
    void duringTheFlashTheWriteIsFinished_data() { AddEndings(); }
    void duringTheFlashTheWriteIsFinished() {
        QFETCH(int, ending);
        WindowOnDevice window(false, stopRequests);
        window.cable.SetPaced(true);
        QVERIFY(window.Identified());
        const std::size_t lines = RecordLines(ProgramFolder + "Firmware/" + window.FileName() + ".zvc");
        QVERIFY(lines > 30);
        window.Save();
        QTRY_VERIFY2_WITH_TIMEOUT(window.esc.ReceivedPacketAttempts().size() >= lines / 3,
                                  qPrintable(window.Status() + OpenBoxes()), 30000);

        End(window, Ending(ending));

        QTest::qWait(100);
        QVERIFY(window.dialog.isVisible());
        QVERIFY(window.dialog.Logic().UpdateRunning());
        QVERIFY2(window.Status().contains("The window can be closed once the firmware is written."),
                 qPrintable(window.Status()));
        if (Ending(ending) == Ending::CloseButton) {
            QTRY_VERIFY_WITH_TIMEOUT(!window.dialog.Logic().UpdateRunning(), 60000);
            QVERIFY(window.dialog.isVisible()); // refused, not put off
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!window.dialog.isVisible(), 60000);
        }
        window.dialog.Teardown();
        QCOMPARE(window.esc.AcceptedPackets().size(), lines);
        QCOMPARE(window.esc.AcceptedPackets(), window.esc.ReceivedPacketAttempts());
        QVERIFY(!window.dialog.Logic().Monitor().HasThread());
    }

    // A request from the system while the box of a failed write is open:
    // nobody is there to answer it, so the box goes and the window ends.
    void endRequestWhileTheFailureBoxIsOpen_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void endRequestWhileTheFailureBoxIsOpen() {
        QFETCH(int, signal);
        WindowOnDevice window(false, stopRequests);
        QVERIFY(window.Identified());
        window.esc.SetPacketFault(3, {SimulatedDevice::PacketFault::What::WrongAck, 4});
        // The box runs its own event loop: the signal is sent from a timer
        // that sees it open.
        bool sent = false;
        bool updateRanWhileBoxOpen = false;
        QTimer boxWatch;
        connect(&boxWatch, &QTimer::timeout, [&] {
            if (!sent && !OpenBoxes().isEmpty()) {
                sent = true;
                updateRanWhileBoxOpen = window.dialog.Logic().UpdateRunning();
                ::kill(::getpid(), signal);
            }
        });
        boxWatch.start(20);
        window.Save();

        QTRY_VERIFY_WITH_TIMEOUT(!window.dialog.isVisible(), 30000);
        QVERIFY(sent);
        QVERIFY(updateRanWhileBoxOpen);
        QVERIFY(OpenBoxes().isEmpty());
        window.dialog.Teardown();
        QVERIFY(!window.dialog.Logic().UpdateRunning());
        QVERIFY(!window.dialog.Logic().Monitor().HasThread());
    }

    // Started with the signal ignored (nohup for SIGHUP, a script's
    // background job for SIGINT), the window keeps it ignored: sent in the
    // middle of a write it neither ends the window after the transfer nor
    // asks for patience. The scenario needs a process that starts with the
    // signal ignored, so this test runs itself again as one.
    void signalStartedIgnoredStaysIgnored_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signalStartedIgnoredStaysIgnored() {
        QFETCH(int, signal);
        if (!sigismember(&startedIgnored, signal)) {
            // The test library sets its own handlers: the child cannot tell
            // by then whether it started with the signal ignored.
            QVERIFY2(!qEnvironmentVariableIsSet("ZUDA_TEST_STARTED_IGNORED"), "the child did not start with it ignored");
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("ZUDA_TEST_STARTED_IGNORED", "1");
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.setChildProcessModifier([signal] { ::signal(signal, SIG_IGN); });
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("signalStartedIgnoredStaysIgnored:") + QTest::currentDataTag()});
            QVERIFY(child.waitForFinished(120000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }

        WindowOnDevice window(false, stopRequests);
        window.cable.SetPaced(true);
        QVERIFY(window.Identified());
        const std::size_t lines = RecordLines(ProgramFolder + "Firmware/" + window.FileName() + ".zvc");
        QVERIFY(lines > 30);
        window.Save();
        QTRY_VERIFY2_WITH_TIMEOUT(window.esc.ReceivedPacketAttempts().size() >= lines / 3,
                                  qPrintable(window.Status() + OpenBoxes()), 30000);

        ::kill(::getpid(), signal);

        // The event loop runs while the write goes on: a request taken would
        // show on the status line by now.
        QTRY_VERIFY_WITH_TIMEOUT(window.esc.ReceivedPacketAttempts().size() >= lines / 3 + 5, 30000);
        QVERIFY2(!window.Status().contains("The window can be closed"), qPrintable(window.Status()));
        QTRY_VERIFY_WITH_TIMEOUT(!window.dialog.Logic().UpdateRunning(), 60000);
        QTest::qWait(300);
        QVERIFY(window.dialog.isVisible());
        QCOMPARE(window.esc.AcceptedPackets().size(), lines);
        window.dialog.Teardown();
    }

private:
    StopRequests& stopRequests;
    const sigset_t startedIgnored;
};

int main(int argc, char** argv) {
    // The child that signalStartedIgnoredStaysIgnored starts keeps what it was
    // started with; a run of its own starts as from a terminal, whatever the
    // runner (a background job, nohup) left ignored.
    const bool startedAsChild = qEnvironmentVariableIsSet("ZUDA_TEST_STARTED_IGNORED");
    sigset_t startedIgnored;
    sigemptyset(&startedIgnored);
    for (const int signal : {SIGINT, SIGHUP, SIGTERM}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            if (startedAsChild) {
                sigaddset(&startedIgnored, signal);
            } else {
                ::signal(signal, SIG_DFL);
            }
        }
    }
    // Before any thread, as the program does.
    StopRequests stopRequests;
    QApplication app(argc, argv);
    TestWindowEnd test(stopRequests, startedIgnored);
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_end.moc"
