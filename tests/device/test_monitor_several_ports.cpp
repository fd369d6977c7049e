// The connection monitor among several ports that carry the cable's USB
// identifiers: it moves on from a port where the device does not answer,
// settles where it answers, and sends nothing but the poll anywhere else.
#include "tests/support/LinkRig.h"
#include "tests/support/NodeOpens.h"

#include <QTest>

using devicesim::DeviceSimulator;
using devicesim::Reply;
using devicesim::SimulatedDevice;

namespace {

// What stands behind one matching port.
enum class Behind {
    Device,     // the link cable with the chosen device
    Gadget,     // another device on the same bridge chip: no echo, no answer
    EmptyCable, // a second link cable with nothing plugged in: echo only
    Held,       // a port another program holds open
};

const int MovingOn = CablePortChoice::UnansweredPollsBeforeMovingOn;

// LinkRig's cable carries the device; the other ports are simulators of
// their own, listed in the order given.
class SeveralPorts {
public:
    SeveralPorts(LinkRig& rig, const std::vector<Behind>& layout) : rig(rig), layout(layout) {
        std::vector<SSerInfo> entries;
        for (const Behind behind : layout) {
            if (behind == Behind::Device) {
                entries.push_back(rig.simulator.PortEntry());
                cables.push_back(&rig.simulator);
                continue;
            }
            others.push_back(std::make_unique<DeviceSimulator>());
            DeviceSimulator& other = *others.back();
            other.SetEcho(behind != Behind::Gadget);
            if (behind == Behind::Held) {
                holders.push_back(std::make_unique<CSerialPort>());
                held = holders.back()->Open(other.SlavePath());
            }
            entries.push_back(other.PortEntry());
            cables.push_back(&other);
        }
        rig.ports.SetEntries(entries);
    }

    // Runs cycles until the device is identified; false after `cap` cycles.
    bool CyclesUntilIdentified(ConnectionMonitor& monitor, int cap = 60) {
        for (int cycle = 0; cycle < cap; ++cycle) {
            monitor.RunCycle();
            if (rig.state.connectionState == ConnectionState::Device) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::uint8_t> ReceivedAt(std::size_t port) const { return cables[port]->Received(); }

    LinkRig& rig;
    std::vector<Behind> layout;
    std::vector<std::unique_ptr<DeviceSimulator>> others;
    std::vector<std::unique_ptr<CSerialPort>> holders;
    std::vector<DeviceSimulator*> cables;
    bool held = true;
};

std::uint8_t PollOf(bool programCard, bool fixMode) {
    return programCard ? 0xD4 : fixMode ? 0xD6 : 0xD5;
}

bool OnlyPolls(const std::vector<std::uint8_t>& received, std::uint8_t poll) {
    return std::all_of(received.begin(), received.end(), [poll](std::uint8_t byte) { return byte == poll; });
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Behind>)

class TestMonitorSeveralPorts : public QObject {
    Q_OBJECT

private slots:
    // Wherever the device is, the monitor reaches it, having given each port
    // before it exactly its three polls and nothing else; ports after it and
    // a held port receive nothing. Then it stays: further cycles poll the
    // device's port alone.
    void settlesWhereTheDeviceAnswers_data() {
        QTest::addColumn<std::vector<Behind>>("layout");
        QTest::addColumn<bool>("programCard");
        QTest::addColumn<bool>("fixMode");
        using B = Behind;
        QTest::newRow("gadget, device") << std::vector{B::Gadget, B::Device} << false << false;
        QTest::newRow("empty cable, device") << std::vector{B::EmptyCable, B::Device} << false << false;
        QTest::newRow("device, gadget") << std::vector{B::Device, B::Gadget} << false << false;
        QTest::newRow("held, device") << std::vector{B::Held, B::Device} << false << false;
        QTest::newRow("device, gadget, empty cable") << std::vector{B::Device, B::Gadget, B::EmptyCable} << false << false;
        QTest::newRow("gadget, device, empty cable") << std::vector{B::Gadget, B::Device, B::EmptyCable} << false << false;
        QTest::newRow("empty cable, gadget, device") << std::vector{B::EmptyCable, B::Gadget, B::Device} << false << false;
        QTest::newRow("held, gadget, device") << std::vector{B::Held, B::Gadget, B::Device} << false << false;
        QTest::newRow("Fix Mode: gadget, empty cable, device")
            << std::vector{B::Gadget, B::EmptyCable, B::Device} << false << true;
        QTest::newRow("card: empty cable, device, gadget")
            << std::vector{B::EmptyCable, B::Device, B::Gadget} << true << false;
    }

    void settlesWhereTheDeviceAnswers() {
        QFETCH(std::vector<Behind>, layout);
        QFETCH(bool, programCard);
        QFETCH(bool, fixMode);
        LinkRig rig(programCard ? SimulatedDevice::Kind::ProgramCard : SimulatedDevice::Kind::Esc);
        rig.state.fixMode = fixMode ? 1 : 0;
        SeveralPorts ports(rig, layout);
        QVERIFY(ports.held);
        auto monitor = rig.MakeMonitor();
        const std::uint8_t poll = PollOf(programCard, fixMode);

        QVERIFY(ports.CyclesUntilIdentified(*monitor));
        const auto device = static_cast<std::size_t>(std::find(layout.begin(), layout.end(), Behind::Device) - layout.begin());
        for (std::size_t port = 0; port < layout.size(); ++port) {
            const std::vector<std::uint8_t> received = ports.ReceivedAt(port);
            if (port == device) {
                QVERIFY(std::all_of(received.begin(), received.end(),
                                    [poll](std::uint8_t byte) { return byte == poll || byte == 0xD7; }));
                continue;
            }
            const bool polled = port < device && layout[port] != Behind::Held;
            QVERIFY2(OnlyPolls(received, poll), qPrintable(QStringLiteral("port %1").arg(port)));
            QCOMPARE(received.size(), polled ? std::size_t(MovingOn) : std::size_t(0));
        }

        // It stays: nothing more reaches the other ports.
        std::vector<std::vector<std::uint8_t>> before;
        for (std::size_t port = 0; port < layout.size(); ++port) {
            before.push_back(ports.ReceivedAt(port));
        }
        const int pollsBefore = rig.device.CommandCount(poll);
        for (int cycle = 0; cycle < 10; ++cycle) {
            monitor->RunCycle();
        }
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Device);
        QCOMPARE(rig.device.CommandCount(poll), pollsBefore + 10);
        for (std::size_t port = 0; port < layout.size(); ++port) {
            if (port != device) {
                QCOMPARE(ports.ReceivedAt(port), before[port]);
            }
        }
    }

    // The count of unanswered polls from both sides: after two the monitor
    // is still on the first port and the device has received nothing; the
    // third closes it, and the next discovery opens the device's port.
    void movesOnAtTheThirdUnansweredPoll_data() {
        QTest::addColumn<Behind>("first");
        // Cycles until two polls have gone unanswered: discovery and two
        // polls; a line without echo is closed and found again before each.
        QTest::addColumn<int>("cyclesBefore");
        QTest::newRow("empty cable") << Behind::EmptyCable << 3;
        QTest::newRow("gadget") << Behind::Gadget << 5;
    }

    void movesOnAtTheThirdUnansweredPoll() {
        QFETCH(Behind, first);
        QFETCH(int, cyclesBefore);
        LinkRig rig;
        SeveralPorts ports(rig, {first, Behind::Device});
        auto monitor = rig.MakeMonitor();

        for (int cycle = 0; cycle < cyclesBefore; ++cycle) {
            monitor->RunCycle();
        }
        QCOMPARE(ports.ReceivedAt(0).size(), std::size_t(MovingOn - 1));
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
        QVERIFY(rig.simulator.Received().empty());
        monitor->RunCycle(); // the unanswered poll that decides
        QCOMPARE(ports.ReceivedAt(0).size(), std::size_t(MovingOn));
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::NoLink);
        QVERIFY(!rig.state.IsPortOpen());
        monitor->RunCycle(); // discovery: the device's port
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
        QVERIFY(rig.simulator.Received().empty());
        monitor->RunCycle();
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Device);
        QCOMPARE(ports.ReceivedAt(0).size(), std::size_t(MovingOn));
    }

    // With one matching port: an empty cable stays open and is polled every
    // cycle, since its device may be plugged in at any moment. A line
    // without echo is no cable: closed and found again every other cycle for
    // its three probes, then left alone.
    void oneSilentPortIsPolledAsAlways_data() {
        QTest::addColumn<Behind>("only");
        QTest::addColumn<int>("polls"); // in 12 cycles
        QTest::newRow("empty cable") << Behind::EmptyCable << 11;
        QTest::newRow("gadget") << Behind::Gadget << NoEchoPorts::ProbesBeforeLeavingAlone;
    }

    void oneSilentPortIsPolledAsAlways() {
        QFETCH(Behind, only);
        QFETCH(int, polls);
        LinkRig rig;
        SeveralPorts ports(rig, {only});
        auto monitor = rig.MakeMonitor();
        monitor->RunCycle();
        for (int cycle = 1; cycle < 12; ++cycle) {
            monitor->RunCycle();
            if (only == Behind::EmptyCable) {
                QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
            }
        }
        QCOMPARE(ports.ReceivedAt(0), std::vector<std::uint8_t>(std::size_t(polls), 0xD5));
    }

    // The monitor's thread, as the window runs it, over a few seconds: a
    // gadget on the cable's bridge chip (no echo) is opened for its three
    // probes and then never again, while an empty link cable beside it
    // stays open and polled. Plugged in again (a new device node), the
    // gadget is probed afresh, three times.
    void aGadgetIsLeftAloneUntilPluggedInAgain() {
        LinkRig rig;
        SeveralPorts ports(rig, {Behind::Gadget, Behind::EmptyCable});
        NodeOpens gadgetOpens(ports.others[0]->SlavePath());
        NodeOpens cableOpens(ports.others[1]->SlavePath());
        QVERIFY(gadgetOpens.IsWatching() && cableOpens.IsWatching());
        auto monitor = rig.MakeMonitor();
        monitor->Start();
        QTest::qWait(4000);
        QCOMPARE(gadgetOpens.Count(), NoEchoPorts::ProbesBeforeLeavingAlone);
        QCOMPARE(ports.ReceivedAt(0).size(), std::size_t(NoEchoPorts::ProbesBeforeLeavingAlone));
        // The empty cable: opened once, polled all along.
        QCOMPARE(cableOpens.Count(), 1);
        QVERIFY(ports.ReceivedAt(1).size() > 3);
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);

        DeviceSimulator replugged;
        replugged.SetEcho(false);
        NodeOpens repluggedOpens(replugged.SlavePath());
        rig.ports.SetEntries({replugged.PortEntry(), ports.others[1]->PortEntry()});
        QTest::qWait(4000);
        monitor->Stop();
        QCOMPARE(repluggedOpens.Count(), NoEchoPorts::ProbesBeforeLeavingAlone);
        QCOMPARE(replugged.Received().size(), std::size_t(NoEchoPorts::ProbesBeforeLeavingAlone));
        QCOMPARE(gadgetOpens.Count(), NoEchoPorts::ProbesBeforeLeavingAlone);
    }

    // A single port that was opened before the monitor ran (the monitor
    // does not know its name) is not taken for another cable.
    void aLonePortOpenedElsewhereStaysOpen() {
        LinkRig rig;
        rig.device.SetAnswer(0xD5, std::nullopt);
        QVERIFY(rig.StartIn(ConnectionState::Link));
        auto monitor = rig.MakeMonitor();
        for (int cycle = 0; cycle < 2 * MovingOn; ++cycle) {
            monitor->RunCycle();
            QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
        }
        QCOMPARE(rig.device.CommandCount(0xD5), 2 * MovingOn);
    }

    // "Answers" means the correct poll reply: an ESC that answers the poll
    // wrongly is left like a silent one, and no identification query goes
    // anywhere.
    void aWrongPollReplyIsNoAnswer() {
        LinkRig rig;
        rig.device.SetAnswer(0xD5, Reply{{0xD7}, {}}); // the Fix Mode reply to the normal poll
        SeveralPorts ports(rig, {Behind::Device, Behind::EmptyCable});
        auto monitor = rig.MakeMonitor();
        QVERIFY(!ports.CyclesUntilIdentified(*monitor, 30));
        QVERIFY(OnlyPolls(ports.ReceivedAt(0), 0xD5));
        QVERIFY(OnlyPolls(ports.ReceivedAt(1), 0xD5));
        QVERIFY(!ports.ReceivedAt(1).empty()); // it went round to the other port
        QCOMPARE(rig.device.CommandCount(0xD7), 0);
    }

    // Hot-plug: a cable plugged in while the monitor sits on a silent one is
    // found; pulling the device's cable starts the search again, and a
    // device plugged in afterwards is found wherever it appears.
    void followsCablesPluggedAndPulled() {
        LinkRig rig;
        SeveralPorts ports(rig, {Behind::EmptyCable});
        auto monitor = rig.MakeMonitor();
        for (int cycle = 0; cycle < 8; ++cycle) {
            monitor->RunCycle();
        }
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);

        // The device's cable is plugged in after the empty one.
        rig.ports.SetEntries({ports.others[0]->PortEntry(), rig.simulator.PortEntry()});
        QVERIFY(ports.CyclesUntilIdentified(*monitor, 20));
        const std::size_t emptyBefore = ports.ReceivedAt(0).size();

        // Pulled: the search starts again and reaches the empty cable.
        rig.simulator.HangUp();
        rig.ports.SetEntries({ports.others[0]->PortEntry()});
        for (int cycle = 0; cycle < 6; ++cycle) {
            monitor->RunCycle();
        }
        QVERIFY(rig.state.connectionState != ConnectionState::Device);
        QVERIFY(ports.ReceivedAt(0).size() > emptyBefore);

        // Plugged in again, as a new port in front of the empty cable.
        DeviceSimulator replugged;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        replugged.SetResponder(esc.MakeResponder());
        rig.ports.SetEntries({replugged.PortEntry(), ports.others[0]->PortEntry()});
        QVERIFY(ports.CyclesUntilIdentified(*monitor, 20));
        QVERIFY(esc.CommandCount(0xD7) > 0);
        QVERIFY(OnlyPolls(ports.ReceivedAt(0), 0xD5));
    }

    // The thread, as the window runs it: the device behind the last of three
    // ports is identified.
    void runningMonitorFindsTheDeviceOnTheLastPort() {
        LinkRig rig;
        SeveralPorts ports(rig, {Behind::Gadget, Behind::EmptyCable, Behind::Device});
        auto monitor = rig.MakeMonitor();
        monitor->Start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.state.connectionState.load(), ConnectionState::Device, 15000);
        monitor->Stop();
        QCOMPARE(rig.refreshes.load() >= 1, true);
        QVERIFY(OnlyPolls(ports.ReceivedAt(0), 0xD5));
        QVERIFY(OnlyPolls(ports.ReceivedAt(1), 0xD5));
    }
};

QTEST_GUILESS_MAIN(TestMonitorSeveralPorts)
#include "test_monitor_several_ports.moc"
