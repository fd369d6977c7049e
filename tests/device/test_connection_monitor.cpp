#include "device/DeviceCommands.h"
#include "tests/support/LinkRig.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>

#include <condition_variable>
#include <mutex>
#include <thread>

using devicesim::Reply;
using devicesim::SimulatedDevice;
using namespace std::chrono_literals;

namespace {

// What the simulated world does during the cycle under test.
enum class World {
    Answers,          // the device answers the poll and the identification
    NoCable,          // no link cable among the present devices
    CablePulled,      // the cable is pulled before the poll
    NoEcho,           // neither echo nor answer comes back
    PollSilent,       // the device does not answer the poll
    PollLate,         // the poll answer comes after its limit
    PollWrong,        // a wrong poll answer
    PollShort,        // only the first byte of a two-byte answer
    IdentifySilent,   // the poll is answered, the identification is not
    AnswersOtherPoll, // an ESC answering as if Fix Mode were the other way
};

void Arrange(LinkRig& rig, World world, bool fixMode) {
    const bool esc = rig.device.DeviceKind() == SimulatedDevice::Kind::Esc;
    const std::uint8_t poll = !esc ? 0xD4 : fixMode ? 0xD6 : 0xD5;
    switch (world) {
    case World::Answers:
        break;
    case World::NoCable:
        rig.ports.SetEntries({});
        break;
    case World::CablePulled:
        rig.simulator.HangUp();
        break;
    case World::NoEcho:
        // Nothing comes back at all: a device's answer would pass for the echo.
        rig.simulator.SetEcho(false);
        rig.device.SetAnswer(poll, std::nullopt);
        break;
    case World::PollSilent:
        rig.device.SetAnswer(poll, std::nullopt);
        break;
    case World::PollLate:
        rig.device.SetAnswer(poll, Reply{esc ? std::vector<std::uint8_t>{fixMode ? std::uint8_t(0xD7) : std::uint8_t(0x26)}
                                             : std::vector<std::uint8_t>{0xD6, 0x41},
                                         esc ? 90ms : 250ms});
        break;
    case World::PollWrong:
        rig.device.SetAnswer(poll, Reply{esc ? std::vector<std::uint8_t>{0x27} : std::vector<std::uint8_t>{0xD6, 0x42}, {}});
        break;
    case World::PollShort:
        rig.device.SetAnswer(poll, Reply{{0xD6}, {}});
        break;
    case World::IdentifySilent:
        rig.device.SetAnswer(0xD7, std::nullopt);
        break;
    case World::AnswersOtherPoll:
        // 0x26 answers the Fix Mode poll, 0xD7 the normal one: both wrong.
        rig.device.SetAnswer(poll, Reply{{fixMode ? std::uint8_t(0x26) : std::uint8_t(0xD7)}, {}});
        break;
    }
}

// A port source that holds discovery inside its enumeration, under the port
// lock, until the test lets it go.
class GatedPortSource : public PortSource {
public:
    explicit GatedPortSource(std::vector<SSerInfo> entries) : entries(std::move(entries)) {}
    void EnumeratePorts(std::vector<SSerInfo>& list) override {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
        list.insert(list.end(), entries.begin(), entries.end());
    }
    bool WaitUntilEntered() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 5s, [this] { return entered; });
    }
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

private:
    std::vector<SSerInfo> entries;
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
};

} // namespace

class TestConnectionMonitor : public QObject {
    Q_OBJECT

private slots:
    void oneCycle_data() {
        QTest::addColumn<bool>("programCard");
        QTest::addColumn<bool>("fixMode");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<World>("world");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("refreshed");
        QTest::addColumn<bool>("identified"); // 0xD7 was sent
        QTest::addColumn<bool>("portOpen");

        //                                          card   fix    from pend  world                     to refresh ident  open
        QTest::newRow("0: cable found") << false << false << 0 << false << World::Answers << 1 << false << false << true;
        QTest::newRow("0: no cable") << false << false << 0 << false << World::NoCable << 0 << false << false << false;
        QTest::newRow("1: cable pulled") << false << false << 1 << false << World::CablePulled << 0 << true << false << false;
        QTest::newRow("2: cable pulled") << false << false << 2 << false << World::CablePulled << 0 << true << false << false;
        QTest::newRow("2: no echo") << false << false << 2 << false << World::NoEcho << 0 << true << false << false;
        QTest::newRow("1: answered, identified") << false << false << 1 << false << World::Answers << 2 << true << true << true;
        QTest::newRow("1: answered, not identified") << false << false << 1 << false << World::IdentifySilent << 1 << false << true << true;
        QTest::newRow("2: answered, nothing pending") << false << false << 2 << false << World::Answers << 2 << false << false << true;
        QTest::newRow("2: answered, pending, identified") << false << false << 2 << true << World::Answers << 2 << true << true << true;
        QTest::newRow("2: answered, pending, not identified") << false << false << 2 << true << World::IdentifySilent << 2 << false << true << true;
        QTest::newRow("1: silent") << false << false << 1 << false << World::PollSilent << 1 << false << false << true;
        QTest::newRow("2: silent") << false << false << 2 << false << World::PollSilent << 1 << true << false << true;
        QTest::newRow("2: late") << false << false << 2 << false << World::PollLate << 1 << true << false << true;
        QTest::newRow("2: wrong") << false << false << 2 << false << World::PollWrong << 1 << true << false << true;
        QTest::newRow("fix 1: answered") << false << true << 1 << false << World::Answers << 2 << true << true << true;
        QTest::newRow("fix 2: 0x26 is wrong") << false << true << 2 << false << World::AnswersOtherPoll << 1 << true << false << true;
        QTest::newRow("2: 0xD7 is wrong outside fix") << false << false << 2 << false << World::AnswersOtherPoll << 1 << true << false << true;
        QTest::newRow("card 0: cable found") << true << false << 0 << false << World::Answers << 1 << false << false << true;
        QTest::newRow("card 1: answered, identified") << true << false << 1 << false << World::Answers << 2 << true << true << true;
        QTest::newRow("card fix 1: poll unchanged") << true << true << 1 << false << World::Answers << 2 << true << true << true;
        QTest::newRow("card 2: 0xD6 0x42 is wrong") << true << false << 2 << false << World::PollWrong << 1 << true << false << true;
        QTest::newRow("card 2: one byte is wrong") << true << false << 2 << false << World::PollShort << 1 << true << false << true;
        QTest::newRow("card 2: late") << true << false << 2 << false << World::PollLate << 1 << true << false << true;
        QTest::newRow("card 2: cable pulled") << true << false << 2 << false << World::CablePulled << 0 << true << false << false;
    }

    void oneCycle() {
        QFETCH(bool, programCard);
        QFETCH(bool, fixMode);
        QFETCH(int, from);
        QFETCH(bool, pending);
        QFETCH(World, world);
        QFETCH(int, to);
        QFETCH(bool, refreshed);
        QFETCH(bool, identified);
        QFETCH(bool, portOpen);

        LinkRig rig(programCard ? SimulatedDevice::Kind::ProgramCard : SimulatedDevice::Kind::Esc);
        rig.state.fixMode = fixMode ? 1 : 0;
        rig.state.reidentifyPending = pending ? 1 : 0;
        QVERIFY(rig.StartIn(static_cast<ConnectionState>(from)));
        Arrange(rig, world, fixMode);
        auto monitor = rig.MakeMonitor();

        monitor->RunCycle();

        QCOMPARE(static_cast<int>(rig.state.connectionState.load()), to);
        QCOMPARE(rig.refreshes.load(), refreshed ? 1 : 0);
        QCOMPARE(rig.device.CommandCount(0xD7) > 0, identified);
        QCOMPARE(rig.state.IsPortOpen(), portOpen);
        if (to == 2 && refreshed) {
            QCOMPARE(rig.state.reidentifyPending.load(), 0);
        }
        if (pending && to == 2 && !refreshed) {
            QCOMPARE(rig.state.reidentifyPending.load(), 1);
        }
    }

    // Each time limit of the link, with the device answering at the real line
    // pace a margin inside and a margin outside it: the echo of every command
    // (500 ms), the ESC's polls (50 ms), the Program Card's poll (150 ms) and
    // the identification (200 ms; too late means a second query is sent).
    void replyTimesAgainstTheirLimits_data() {
        QTest::addColumn<bool>("programCard");
        QTest::addColumn<bool>("fixMode");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("echoLate"); // else the answer is late
        QTest::addColumn<int>("lateByMs");
        QTest::addColumn<bool>("inTime");

        struct Limit {
            const char* name;
            bool programCard;
            bool fixMode;
            int command;
            bool echoLate;
            int insideMs;
            int outsideMs;
        };
        const Limit limits[] = {
            {"ESC poll echo", false, false, 0xD5, true, 420, 600},
            {"ESC poll", false, false, 0xD5, false, 30, 75},
            {"Fix Mode poll", false, true, 0xD6, false, 30, 75},
            {"Program Card poll", true, false, 0xD4, false, 110, 190},
            {"identification", false, false, 0xD7, false, 160, 250},
        };
        for (const Limit& limit : limits) {
            for (const bool inside : {true, false}) {
                const int late = inside ? limit.insideMs : limit.outsideMs;
                QTest::addRow("%s %d ms", limit.name, late)
                    << limit.programCard << limit.fixMode << limit.command << limit.echoLate << late << inside;
            }
        }
    }

    void replyTimesAgainstTheirLimits() {
        QFETCH(bool, programCard);
        QFETCH(bool, fixMode);
        QFETCH(int, command);
        QFETCH(bool, echoLate);
        QFETCH(int, lateByMs);
        QFETCH(bool, inTime);

        LinkRig rig(programCard ? SimulatedDevice::Kind::ProgramCard : SimulatedDevice::Kind::Esc);
        rig.simulator.SetPaced(true);
        rig.state.fixMode = fixMode ? 1 : 0;
        const auto command8 = static_cast<std::uint8_t>(command);
        Reply reply;
        switch (command8) {
        case 0xD4: reply.bytes = {0xD6, 0x41}; break;
        case 0xD5: reply.bytes = {0x26}; break;
        case 0xD6: reply.bytes = {0xD7}; break;
        default: {
            const auto identification = rig.device.CurrentIdentification();
            reply.bytes.assign(identification.begin(), identification.end());
        }
        }
        if (echoLate) {
            reply.echoDelay = std::chrono::milliseconds(lateByMs);
        } else {
            reply.delay = std::chrono::milliseconds(lateByMs);
        }
        rig.device.SetAnswer(command8, reply);
        QVERIFY(rig.StartIn(ConnectionState::Link));
        rig.MakeMonitor()->RunCycle();

        if (command8 == 0xD7) {
            // In time, two replies agree; too late, every query fails (the
            // line falls quiet after each, so a late reply never stands in
            // for the next one) and the device is not identified.
            QCOMPARE(rig.device.CommandCount(0xD7), inTime ? 2 : DeviceCommands::IdentifyQueries);
            QCOMPARE(rig.state.connectionState.load(), inTime ? ConnectionState::Device : ConnectionState::Link);
        } else if (echoLate) {
            // A missing echo means the link is gone.
            QCOMPARE(rig.state.connectionState.load(), inTime ? ConnectionState::Device : ConnectionState::NoLink);
            QCOMPARE(rig.state.IsPortOpen(), inTime);
        } else {
            QCOMPARE(rig.state.connectionState.load(), inTime ? ConnectionState::Device : ConnectionState::Link);
        }
    }

    void sendsNothingWithoutADevice() {
        LinkRig rig;
        rig.state.deviceMode = DeviceMode::None;
        auto monitor = rig.MakeMonitor();
        for (int cycle = 0; cycle < 3; ++cycle) {
            monitor->RunCycle();
        }
        QVERIFY(!rig.state.IsPortOpen());
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::NoLink);
        QVERIFY(rig.simulator.Received().empty());
    }

    // A device that answers the poll but never its identification is asked
    // again every cycle and stays in state 1.
    void keepsAskingAnUnidentifiedDevice() {
        LinkRig rig;
        rig.device.SetAnswer(0xD7, std::nullopt);
        QVERIFY(rig.StartIn(ConnectionState::Link));
        auto monitor = rig.MakeMonitor();
        for (int cycle = 0; cycle < 3; ++cycle) {
            monitor->RunCycle();
        }
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
        QCOMPARE(rig.device.CommandCount(0xD7), 3 * DeviceCommands::IdentifyQueries);
        QCOMPARE(rig.refreshes.load(), 0);
    }

    void unknownDeviceStillReachesState2() {
        LinkRig rig;
        rig.device.SetIdentification({7, 7, 7, 7, 7, 7, 7, 7});
        QVERIFY(rig.StartIn(ConnectionState::Link));
        rig.MakeMonitor()->RunCycle();
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Device);
        QCOMPARE(rig.state.ReadIdentification().firmwareName, QStringLiteral("Unknown Version"));
    }

    // The user chooses another device while the identification answer is on
    // its way: that answer must not make the new device show as identified.
    // The port is closed before a second reply could confirm the first, so
    // nothing is taken and what was known stays.
    void deviceSwitchDuringIdentification() {
        LinkRig rig;
        const SimulatedDevice::Identification bytes = SimulatedDevice::DefaultEscIdentification;
        rig.device.SetAnswer(0xD7, Reply{{bytes.begin(), bytes.end()}, 120ms});
        QVERIFY(rig.StartIn(ConnectionState::Link));
        auto monitor = rig.MakeMonitor();
        std::thread user([&rig] {
            std::this_thread::sleep_for(60ms);
            // What the Device menu does, in its order.
            rig.state.connectionState = ConnectionState::NoLink;
            rig.state.deviceMode = DeviceMode::ProgramCard;
            rig.state.ClosePort();
        });
        monitor->RunCycle();
        user.join();
        QCOMPARE(rig.device.CommandCount(0xD7), 1);
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::NoLink);
        QCOMPARE(rig.refreshes.load(), 0);
        QCOMPARE(rig.state.ReadIdentification().hardwareModel, QString());
    }

    // The thread: finds the cable, identifies the device, notices the cable
    // being pulled and finds the cable again once it is back.
    void runningMonitorFollowsTheCable() {
        LinkRig rig;
        auto monitor = rig.MakeMonitor();
        monitor->Start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.state.connectionState.load(), ConnectionState::Device, 5000);
        QTRY_COMPARE(rig.refreshes.load(), 1);

        rig.simulator.HangUp();
        QTRY_COMPARE_WITH_TIMEOUT(rig.state.connectionState.load(), ConnectionState::NoLink, 5000);
        QTRY_COMPARE(rig.refreshes.load(), 2);

        // The cable comes back as a new pseudo-terminal.
        devicesim::DeviceSimulator replugged;
        SimulatedDevice device(SimulatedDevice::Kind::Esc);
        replugged.SetResponder(device.MakeResponder());
        rig.ports.SetEntries({replugged.PortEntry()});
        QTRY_COMPARE_WITH_TIMEOUT(rig.state.connectionState.load(), ConnectionState::Device, 5000);
        monitor->Stop();
        QVERIFY(!monitor->HasThread());
    }

    // Resume after an update identifies the device again although it was
    // identified already.
    void resumeIdentifiesAgain() {
        LinkRig rig;
        auto monitor = rig.MakeMonitor();
        monitor->Start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.state.connectionState.load(), ConnectionState::Device, 5000);
        monitor->Stop();
        rig.device.SetIdentification({9, 9, 9, 9, 0x31, 0x0A, 0x02, 0x01});
        monitor->Resume();
        QTRY_COMPARE_WITH_TIMEOUT(rig.state.ReadIdentification().firmwareName, QStringLiteral("Unknown Version"), 5000);
        QCOMPARE(rig.state.reidentifyPending.load(), 0);
        monitor->Stop();
    }

    // Stopping cuts the pause short: the loop ends within its current cycle.
    void stopsWithinACycle() {
        LinkRig rig;
        rig.state.deviceMode = DeviceMode::None;
        auto monitor = rig.MakeMonitor();
        monitor->Start();
        QTest::qWait(50);
        QElapsedTimer stopping;
        stopping.start();
        monitor->Stop();
        QVERIFY2(stopping.elapsed() < 1000, "the monitor did not stop");
        monitor->Stop(); // twice is harmless
        monitor->Start();
        QVERIFY(monitor->HasThread());
    }

    // Resets from the window's thread in the middle of exchanges, as the
    // Device menu makes them, never overlap one (run under ThreadSanitizer
    // this shows any race on the port), and the link recovers afterwards:
    // found, polled and identified again as the device it is.
    void resetsFromAnotherThreadDuringExchangesThenRecovery() {
        LinkRig rig;
        auto monitor = rig.MakeMonitor();
        monitor->Start();
        for (int round = 0; round < 20; ++round) {
            QTest::qWait(15);
            rig.state.ResetLink(DeviceMode::Esc);
        }
        const int pollsBefore = rig.device.CommandCount(0xD5);
        QTRY_COMPARE_WITH_TIMEOUT(rig.state.connectionState.load(), ConnectionState::Device, 5000);
        monitor->Stop();

        QVERIFY(rig.state.IsPortOpen());
        QVERIFY(rig.device.CommandCount(0xD5) > pollsBefore);
        const Identification identified = rig.state.ReadIdentification();
        QVERIFY(!identified.hardwareModel.isEmpty());
        QVERIFY(identified.firmwareName != QStringLiteral("Unknown Version"));
        // And it stays so: a further cycle keeps the device identified.
        monitor->RunCycle();
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Device);
    }

    // A Device command that lands while the poll's answer is on its way: the
    // old device's answer must not make the new one look identified.
    void deviceSwitchDuringAPollStartsAfresh() {
        LinkRig rig;
        QVERIFY(rig.StartIn(ConnectionState::Link));
        rig.device.SetAnswer(0xD5, Reply{{0x26}, 40ms}); // inside the 50 ms limit
        auto monitor = rig.MakeMonitor();
        std::thread cycle([&] { monitor->RunCycle(); });
        QVERIFY(rig.simulator.WaitForReceived(1, 2s));
        rig.state.ResetLink(DeviceMode::ProgramCard); // what Device > Program Card does
        cycle.join();

        QCOMPARE(rig.state.deviceMode.load(), DeviceMode::ProgramCard);
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::NoLink);
        QVERIFY(!rig.state.IsPortOpen());
        // An ESC never answers the Program Card's poll: it is found again, but
        // never shown as identified.
        for (int i = 0; i < 4; ++i) {
            monitor->RunCycle();
            QVERIFY(rig.state.connectionState != ConnectionState::Device);
        }
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
    }

    // Fix Mode toggled while discovery is opening the port: the reset comes
    // wholly after it, so the port ends closed with state 0, and the link is
    // found and identified again.
    void fixModeDuringDiscoveryLeavesNoOpenPortBehind() {
        LinkRig rig;
        GatedPortSource gated({rig.simulator.PortEntry()});
        ConnectionMonitor monitor(rig.state, rig.catalogue, gated, [] {});
        std::thread cycle([&] { monitor.RunCycle(); });
        QVERIFY(gated.WaitUntilEntered());
        std::thread toggle([&] { rig.state.ResetLink(std::nullopt, 1); });
        std::this_thread::sleep_for(30ms); // the toggle now waits for the port
        gated.Release();
        cycle.join();
        toggle.join();

        QCOMPARE(rig.state.connectionState.load(), ConnectionState::NoLink);
        QVERIFY(!rig.state.IsPortOpen());
        QCOMPARE(rig.state.fixMode.load(), 1);
        monitor.RunCycle();
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
        monitor.RunCycle();
        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Device);
        QCOMPARE(rig.device.CommandCount(0xD6), 1); // the Fix Mode poll
    }

    // A close (the Device menu, a second Ctrl-C) waits for the exchange in
    // flight and no more, however fast the exchanges follow each other: the
    // exchanging thread lets go of the port between two exchanges and must
    // not take it straight back while a close is waiting.
    void closeWaitsForOneExchangeAtMost_data() {
        QTest::addColumn<bool>("reset");
        QTest::newRow("port closed") << false;
        QTest::newRow("link reset from the Device menu") << true;
    }
    void closeWaitsForOneExchangeAtMost() {
        QFETCH(bool, reset);
        LinkRig rig;
        for (int round = 0; round < 3; ++round) {
            rig.state.connectionState = ConnectionState::NoLink;
            QVERIFY(rig.state.DiscoverLink(rig.ports));
            std::atomic<int> replied{0};
            std::thread exchanges([&rig, &replied] {
                while (rig.state.ExchangeCommand(0xD5, 1, std::chrono::milliseconds(200)).result == ExchangeResult::Replied) {
                    ++replied;
                }
            });
            const bool running = QTest::qWaitFor([&replied] { return replied >= 20; }, 10000);
            const int before = replied;
            if (reset) {
                rig.state.ResetLink();
            } else {
                rig.state.ClosePort();
            }
            const int during = replied - before;
            exchanges.join();
            QVERIFY(running);
            // The exchange in flight, and one that began just before the close asked.
            QVERIFY2(during <= 2, qPrintable(QString::number(during)));
        }
    }
};

QTEST_GUILESS_MAIN(TestConnectionMonitor)
#include "test_connection_monitor.moc"
