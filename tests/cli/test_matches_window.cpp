// The command line and the window are two front ends over one update: on the
// same simulated device, for the same firmware, they must choose the same
// protocol and send the same bytes.
#include "tests/support/CliRig.h"
#include "app/ControlIds.h"
#include "app/MainDialogLogic.h"
#include "link/PortSource.h"
#include "tests/support/RecordingView.h"
#include "app/UiBridge.h"

#include <QTest>

using namespace std::chrono_literals;
using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;
using Loader = devicesim::SimulatedDevice::EscLoader;

Q_DECLARE_METATYPE(DeviceBytes)

namespace {

// What a device saw of one update.
struct Seen {
    std::vector<std::vector<std::uint8_t>> attempts;
    std::vector<std::uint8_t> flash;
    int prepareCommands = 0; // 0x39, the ESC's second handshake step
    int eraseCommands = 0;   // 0x31
    bool operator==(const Seen&) const = default;
};

Seen SeenBy(const devicesim::SimulatedDevice& device) {
    return {device.ReceivedPacketAttempts(), device.Flash(), device.CommandCount(0x39), device.CommandCount(0x31)};
}

// The window's way: choose the device in the menu, wait for it to be
// identified, pick the file in its row's list and press that row's SAVE.
bool WriteThroughTheWindow(SimulatedLink& link, Kind kind, const QString& firmware, QString& failure) {
    RecordingView view;
    UiBridge bridge;
    FixedPortSource ports({link.cable.PortEntry()});
    // With the pause after the completion text that lets the device restart.
    MainDialogLogic logic(view, bridge, ports, RuntimeDirectory() + "/");
    if (!logic.InitDialog()) {
        failure = "the window found no catalogue";
        return false;
    }
    const bool esc = kind == Kind::Esc;
    logic.OnCommand(esc ? CommandId::DeviceEsc : CommandId::DeviceProgramCard);
    const QString ready = esc ? "Please Select ESC Firmware" : "Please Select Program Card Firmware";
    if (!QTest::qWaitFor([&] { return view.Text(ControlId::StatusLabel) == ready; }, 10000)) {
        failure = "the window did not identify the device";
        return false;
    }
    const ControlId list = esc ? ControlId::EscFirmwareCombo : ControlId::ProgramCardFirmwareCombo;
    const int index = static_cast<int>(view.ListState(list).items.indexOf(firmware));
    if (index < 0) {
        failure = "the window's list lacks " + firmware;
        return false;
    }
    view.SetCurrentSelection(list, index);
    logic.OnCommand(esc ? ControlId::EscFirmwareSaveButton : ControlId::ProgramCardSaveButton);
    if (!QTest::qWaitFor([&] { return !logic.UpdateRunning(); }, 60000)) {
        failure = "the window's update did not end";
        return false;
    }
    // As the command line does: until the device is identified again.
    if (!QTest::qWaitFor([&] { return logic.State().reidentifyPending == 0; }, 10000)) {
        failure = "the window did not identify the device again";
        return false;
    }
    logic.Teardown();
    if (!view.Boxes().empty()) {
        failure = "the window said: " + view.Boxes().front().text;
        return false;
    }
    return true;
}

} // namespace

class TestCliMatchesWindow : public QObject {
    Q_OBJECT

private slots:
    void sameProtocolSameBytes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<DeviceBytes>("identification");
        QTest::addColumn<int>("loader");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("ESC colon records") << int(Kind::Esc) << Esc45 << int(Loader::Records) << "DemoEsc45A_V1_1";
        QTest::newRow("ESC 24-byte blocks") << int(Kind::Esc) << Esc120 << int(Loader::Blocks) << "DemoEsc120A_V1_0";
        QTest::newRow("Program Card") << int(Kind::ProgramCard) << Card1 << int(Loader::Records) << "DemoCard1_V1_1";
    }

    void sameProtocolSameBytes() {
        QFETCH(int, kind);
        QFETCH(DeviceBytes, identification);
        QFETCH(int, loader);
        QFETCH(QString, firmware);

        // Two devices alike, one for each front end.
        SimulatedLink forWindow(static_cast<Kind>(kind), identification, static_cast<Loader>(loader));
        SimulatedLink forCli(static_cast<Kind>(kind), identification, static_cast<Loader>(loader));

        QString failure;
        QVERIFY2(WriteThroughTheWindow(forWindow, static_cast<Kind>(kind), firmware, failure), qPrintable(failure));
        const Finished run = RunCli({"write", "--device", kind == int(Kind::Esc) ? "esc" : "card", "--port",
                                     forCli.Port(), "--catalogue", RuntimeDirectory(), "--firmware", firmware});
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(run.err));

        const Seen byWindow = SeenBy(forWindow.device);
        const Seen byCli = SeenBy(forCli.device);
        QVERIFY(!byWindow.attempts.empty());
        QCOMPARE(byCli.attempts.size(), byWindow.attempts.size());
        QVERIFY(byCli == byWindow);
        // The ESC protocols both prepare and erase once; the card has neither.
        QCOMPARE(byCli.prepareCommands, kind == int(Kind::Esc) ? 1 : 0);
        QCOMPARE(byCli.eraseCommands, kind == int(Kind::Esc) ? 1 : 0);
        // And both now run the firmware written.
        QCOMPARE(forCli.device.CurrentIdentification(), forWindow.device.CurrentIdentification());
    }
};

QTEST_GUILESS_MAIN(TestCliMatchesWindow)
#include "test_matches_window.moc"
