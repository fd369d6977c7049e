// The hint line beside the status line: the half-written device after a
// failed write (through the window's logic and the simulated ESC), and the
// cable whose port has not opened for 3 s.
#include "tests/support/CatalogueFixture.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "app/MainDialogLogic.h"
#include "link/PortSource.h"
#include "tests/support/RecordingView.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "app/TroubleLineLogic.h"
#include "app/UiBridge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace std::chrono_literals;
using devicesim::SimulatedDevice;

namespace {

const QString HalfWrittenEsc = QString::fromUtf8(TroubleLineLogic::HalfWrittenEsc);
const QString CableProblem = QString::fromUtf8(TroubleLineLogic::CableProblem);

// The simulated ESC (hardware 49 10 2 1, software 1.2.0.5) is "Zeta 120"
// running "Zeta_20", written by colon records.
const QByteArray CatalogueRows = R"(
INSERT INTO DeviceList VALUES ('Zeta 120', 1, 49, 10, 2, 1, '1', 1);
INSERT INTO FirmwareList VALUES ('Zeta FW 2.0', 'Zeta_20', 'Zeta 120', 1, 2, 0, 5, 1);
)";

QByteArray RecordFile(int lines) {
    QByteArray text;
    for (int line = 0; line < lines; ++line) {
        text += ":10" + QByteArray::number(line * 16, 16).rightJustified(4, '0').toUpper() + "00" +
                QByteArray(32, 'A') + "00\n";
    }
    return text;
}

// The window's logic with its monitor, a simulated ESC on the cable, and
// the catalogue and firmware file in a folder of their own.
struct Rig {
    Rig() : device(SimulatedDevice::Kind::Esc) {
        simulator.SetResponder(device.MakeResponder());
        ports.SetEntries({simulator.PortEntry()});
    }
    bool Start() {
        if (!catalogue.Write(CatalogueFixture::Schema + CatalogueRows) ||
            !QDir(catalogue.Directory()).mkpath("Firmware")) {
            return false;
        }
        QFile file(catalogue.Directory() + "Firmware/Zeta_20.zvc");
        if (!file.open(QIODevice::WriteOnly) || file.write(RecordFile(40)) <= 0) {
            return false;
        }
        file.close();
        logic = std::make_unique<MainDialogLogic>(view, bridge, ports, catalogue.Directory());
        if (!logic->InitDialog()) {
            return false;
        }
        logic->OnCommand(CommandId::DeviceEsc);
        return true;
    }
    bool WriteFails() {
        logic->OnCommand(ControlId::EscFirmwareSaveButton);
        return QTest::qWaitFor([this] { return !logic->UpdateRunning(); }, 30000) && !view.Boxes().empty();
    }
    int CallIndex(const QString& call) { return static_cast<int>(view.Calls().indexOf(call)); }

    CatalogueFixture catalogue;
    RecordingView view;
    UiBridge bridge;
    devicesim::DeviceSimulator simulator;
    SimulatedDevice device;
    FixedPortSource ports;
    std::unique_ptr<MainDialogLogic> logic;
};

} // namespace

class TestTroubleLineLogic : public QObject {
    Q_OBJECT

private slots:
    // The write fails once the flash was erased: the error box as ever, then
    // the hint, which stays while the ESC is gone and goes when it is found
    // again.
    void halfWrittenEscHintFollowsTheBox() {
        Rig rig;
        QVERIFY(rig.Start());
        QTRY_COMPARE_WITH_TIMEOUT(rig.view.Text(ControlId::StatusLabel),
                                  QStringLiteral("Please Select ESC Firmware"), 5000);
        rig.device.SetPacketFault(3, {SimulatedDevice::PacketFault::What::Silence});
        rig.logic->OnCommand(ControlId::EscFirmwareSaveButton);
        // Once its flash is being written, the ESC's firmware no longer
        // answers the normal poll; only its loader answers, to Fix Mode's.
        QVERIFY(QTest::qWaitFor([&rig] { return !rig.device.ReceivedPacketAttempts().empty(); }, 10000));
        rig.device.SetAnswer(0xD5, std::nullopt);
        QVERIFY(QTest::qWaitFor([&rig] { return !rig.logic->UpdateRunning(); }, 30000));
        QCOMPARE(rig.view.Boxes().back().text, QStringLiteral("Update Error: Data transfer no ack!"));
        QVERIFY2(rig.view.Hint() == HalfWrittenEsc, qPrintable(rig.view.Calls().join('\n')));
        QVERIFY(rig.CallIndex("box:Update Error: Data transfer no ack!") <
                rig.CallIndex("hint:" + HalfWrittenEsc));
        // The status line keeps its own prompt; the hint stays beside it.
        QTRY_COMPARE_WITH_TIMEOUT(rig.view.Text(ControlId::StatusLabel),
                                  QStringLiteral("Please Connect to Program Card + ESC"), 10000);
        QTest::qWait(1000);
        QCOMPARE(rig.view.Hint(), HalfWrittenEsc);

        // The way back the hint names: Device > Fix Mode finds the ESC's
        // loader, and the hint goes.
        rig.logic->OnCommand(CommandId::DeviceFixMode);
        QTRY_COMPARE_WITH_TIMEOUT(rig.view.Text(ControlId::StatusLabel),
                                  QStringLiteral("Please Select ESC Firmware"), 10000);
        QCOMPARE(rig.view.Hint(), QString());
        rig.logic->Teardown();
    }

    // A failure before the flash is touched leaves the device as it was: no hint.
    void failureBeforeTheFlashGivesNoHint() {
        Rig rig;
        QVERIFY(rig.Start());
        QTRY_COMPARE_WITH_TIMEOUT(rig.view.Text(ControlId::StatusLabel),
                                  QStringLiteral("Please Select ESC Firmware"), 5000);
        rig.device.SetHandshakeAnswer(0x39, std::nullopt);
        QVERIFY(rig.WriteFails());
        QCOMPARE(rig.view.Boxes().back().text, QStringLiteral("Update Error: TX=0x39, TX Timeover!"));
        QCOMPARE(rig.view.Hint(), QString());
        rig.logic->Teardown();
    }

    // The cable's USB device seen with no port open: the hint after 3 s, not
    // before; gone as soon as the port opens or the cable goes.
    void cableHintAfterThreeSeconds_data() {
        QTest::addColumn<std::chrono::milliseconds>("seenFor");
        QTest::addColumn<bool>("hinted");
        QTest::newRow("just inside the delay") << 2999ms << false;
        QTest::newRow("at the delay") << 3000ms << true;
    }

    void cableHintAfterThreeSeconds() {
        QFETCH(std::chrono::milliseconds, seenFor);
        QFETCH(bool, hinted);
        RecordingView view;
        TroubleLineLogic hints(view);
        const auto start = std::chrono::steady_clock::now();
        hints.CableLooked(true, start);
        hints.CableLooked(true, start + seenFor);
        QCOMPARE(view.Hint(), hinted ? CableProblem : QString());
        hints.CableLooked(false, start + seenFor + 1ms);
        QCOMPARE(view.Hint(), QString());
        // A new sighting starts the count again.
        hints.CableLooked(true, start + seenFor + 2ms);
        QCOMPARE(view.Hint(), QString());
    }

    // The half-written device goes first; the cable's hint shows again once
    // the device is found.
    void halfWrittenGoesBeforeTheCable() {
        RecordingView view;
        TroubleLineLogic hints(view);
        const auto start = std::chrono::steady_clock::now();
        hints.CableLooked(true, start);
        hints.CableLooked(true, start + 4s);
        QCOMPARE(view.Hint(), CableProblem);
        hints.UpdateFailedAfterFlash(DeviceMode::Esc);
        QCOMPARE(view.Hint(), HalfWrittenEsc);
        hints.DeviceFound(DeviceMode::ProgramCard);
        QCOMPARE(view.Hint(), HalfWrittenEsc);
        hints.DeviceFound(DeviceMode::Esc);
        QCOMPARE(view.Hint(), QString());
        QCOMPARE(view.Calls().count("hint:" + HalfWrittenEsc), 1);
    }

    // A cable port that another program holds: the hint names the port and
    // the reason, on any system, without the USB device being looked at.
    void portHeldElsewhereIsNamed() {
        Rig rig;
        const QString port = rig.simulator.SlavePath();
        const int holder = ::open(qPrintable(port), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        QVERIFY(rig.Start());
        QTRY_COMPARE_WITH_TIMEOUT(rig.logic->State().LastLinkError().kind, LinkErrorKind::InUse, 5000);
        const auto start = std::chrono::steady_clock::now();
        rig.logic->CableLooked(false, start);
        rig.logic->CableLooked(false, start + TroubleLineLogic::CableProblemDelay);
        const QString hint = rig.view.Hint();
        ::close(holder);
        QVERIFY2(hint.startsWith(rig.logic->State().LastFailedPort() + " is in use by another program. "),
                 qPrintable(hint));
        QVERIFY(hint.endsWith(QString::fromUtf8(TroubleLineLogic::DiagnosisPointer)));
        QVERIFY(!rig.logic->State().LastFailedPort().isEmpty());
        // Released, the port opens and the hint goes once the ESC answers.
        QTRY_COMPARE_WITH_TIMEOUT(rig.view.Text(ControlId::StatusLabel),
                                  QStringLiteral("Please Select ESC Firmware"), 10000);
        QCOMPARE(rig.view.Hint(), QString());
        rig.logic->Teardown();
    }

    // The logic counts a sighting only while a device is chosen and its port
    // is closed.
    void logicCountsOnlyAWaitingCable() {
        RecordingView view;
        UiBridge bridge;
        FixedPortSource ports;
        CatalogueFixture catalogue;
        QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows));
        MainDialogLogic logic(view, bridge, ports, catalogue.Directory());
        const auto start = std::chrono::steady_clock::now();
        logic.CableLooked(true, start);
        logic.CableLooked(true, start + 5s);
        QCOMPARE(view.Hint(), QString()); // no device chosen
        logic.State().deviceMode = DeviceMode::Esc;
        logic.CableLooked(true, start + 6s);
        logic.CableLooked(true, start + 9s);
        QCOMPARE(view.Hint(), CableProblem);
        logic.State().connectionState = ConnectionState::Link;
        logic.CableLooked(true, start + 10s);
        QCOMPARE(view.Hint(), QString());
    }

    // Where the system says why the cable has no port (on Windows, a device
    // listed without a working driver), the hint says that and the fix in
    // place of the general text, once the cable has waited its delay.
    void systemsReasonForNoPortIsNamed() {
        RecordingView view;
        UiBridge bridge;
        FixedPortSource ports;
        CatalogueFixture catalogue;
        QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows));
        MainDialogLogic logic(view, bridge, ports, catalogue.Directory());
        logic.State().deviceMode = DeviceMode::Esc;
        const QString problem =
            QStringLiteral("Windows has no driver for the cable: install the driver of its USB-to-UART bridge");
        const auto start = std::chrono::steady_clock::now();
        logic.CableLooked(true, start, problem);
        logic.CableLooked(true, start + TroubleLineLogic::CableProblemDelay - 1ms, problem);
        QCOMPARE(view.Hint(), QString());
        logic.CableLooked(true, start + TroubleLineLogic::CableProblemDelay, problem);
        QCOMPARE(view.Hint(), problem + QStringLiteral(". ") + QString::fromUtf8(TroubleLineLogic::DiagnosisPointer));
        // The cable unplugged: its reason goes with it.
        logic.CableLooked(false, start + 5s, problem);
        QCOMPARE(view.Hint(), QString());
    }
};

QTEST_GUILESS_MAIN(TestTroubleLineLogic)
#include "test_trouble_line_logic.moc"
