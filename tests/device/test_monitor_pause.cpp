// How long the connection monitor pauses between cycles: the poll rhythm with
// a port open, a longer sleep cut short by a change of the ports while
// searching, and a stop that never waits a pause out. The pauses are played
// by a scripted watch, so nothing here depends on the clock.
#include "tests/support/LinkRig.h"

#include <QTest>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;
using WaitEnd = PortChangeWatch::WaitEnd;

namespace {

struct PauseAsked {
    std::chrono::milliseconds limit;
    bool endOnChange;
    bool operator==(const PauseAsked&) const = default;
};

// Ends each wait as the script says, at once; with the script played out, a
// wait blocks until Wake. Records every wait it was asked for.
class ScriptedWatch : public PortChangeWatch {
public:
    ScriptedWatch(bool seesChanges, std::deque<WaitEnd> script) : seesChanges(seesChanges), script(std::move(script)) {}

    bool SeesChanges() const override { return seesChanges; }

    WaitEnd Wait(std::chrono::milliseconds limit, bool endOnChange) override {
        std::unique_lock lock(mutex);
        asked.push_back({limit, endOnChange});
        if (!script.empty()) {
            const WaitEnd next = script.front();
            script.pop_front();
            if (next == WaitEnd::Changed && onChange) {
                onChange();
            }
            return next;
        }
        blocked = true;
        playedOut.notify_all();
        // Not a limit of the test: only a monitor that is never woken waits it out.
        wake.wait_for(lock, 10s, [this] { return woken; });
        blocked = false;
        if (!woken) {
            return WaitEnd::LimitReached;
        }
        woken = false;
        ++wokenWaits;
        return WaitEnd::Woken;
    }
    void Wake() override {
        std::lock_guard lock(mutex);
        woken = true;
        wake.notify_all();
    }
    void ForgetWake() override {
        std::lock_guard lock(mutex);
        woken = false;
    }

    bool WaitUntilPlayedOut() {
        std::unique_lock lock(mutex);
        return playedOut.wait_for(lock, 60s, [this] { return blocked; });
    }
    std::vector<PauseAsked> Asked() {
        std::lock_guard lock(mutex);
        return asked;
    }
    int WokenWaits() {
        std::lock_guard lock(mutex);
        return wokenWaits;
    }

    // What a change brings, run when the script reports one.
    std::function<void()> onChange;

private:
    const bool seesChanges;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable playedOut;
    std::deque<WaitEnd> script;
    std::vector<PauseAsked> asked;
    bool blocked = false;
    bool woken = false;
    int wokenWaits = 0;
};

// The rig's ports, with a scripted watch handed to the monitor.
class WatchedPorts : public PortSource {
public:
    WatchedPorts(FixedPortSource& ports, std::unique_ptr<ScriptedWatch> watch)
        : ports(ports), watch(std::move(watch)) {}
    void EnumeratePorts(std::vector<SSerInfo>& list) override {
        ++scans;
        ports.EnumeratePorts(list);
    }
    std::unique_ptr<PortChangeWatch> WatchChanges() override { return std::move(watch); }

    FixedPortSource& ports;
    std::unique_ptr<ScriptedWatch> watch;
    std::atomic<int> scans{0};
};

constexpr PauseAsked Poll{ConnectionMonitor::PollInterval, false};
constexpr PauseAsked SearchShort{ConnectionMonitor::PollInterval, true};
constexpr PauseAsked SearchLong{ConnectionMonitor::SearchPause, true};
constexpr PauseAsked Idle{ConnectionMonitor::IdlePause, false};

} // namespace

Q_DECLARE_METATYPE(std::deque<WaitEnd>)
Q_DECLARE_METATYPE(std::vector<PauseAsked>)

class TestMonitorPause : public QObject {
    Q_OBJECT

private slots:
    void pauses_data() {
        QTest::addColumn<bool>("seesChanges");
        QTest::addColumn<DeviceMode>("mode");
        QTest::addColumn<std::deque<WaitEnd>>("script");
        QTest::addColumn<std::vector<PauseAsked>>("expected");
        const std::deque<WaitEnd> threeQuiet{WaitEnd::LimitReached, WaitEnd::LimitReached, WaitEnd::LimitReached};

        QTest::newRow("searching, changes seen: the long pause")
            << true << DeviceMode::Esc << threeQuiet
            << std::vector<PauseAsked>{SearchLong, SearchLong, SearchLong, SearchLong};
        QTest::newRow("searching, Program Card") << true << DeviceMode::ProgramCard << threeQuiet
                                                  << std::vector<PauseAsked>{SearchLong, SearchLong, SearchLong, SearchLong};
        QTest::newRow("searching, changes not seen: the poll rhythm")
            << false << DeviceMode::Esc << threeQuiet
            << std::vector<PauseAsked>{SearchShort, SearchShort, SearchShort, SearchShort};
        QTest::newRow("no device chosen: nothing searched, the idle pause")
            << true << DeviceMode::None << threeQuiet << std::vector<PauseAsked>{Idle, Idle, Idle, Idle};
        // A node can come before the rest of its port: look again at the
        // poll rhythm for a while, then sleep long again.
        QTest::newRow("after a change, five short pauses")
            << true << DeviceMode::Esc
            << std::deque<WaitEnd>{WaitEnd::LimitReached, WaitEnd::Changed, WaitEnd::LimitReached,
                                   WaitEnd::LimitReached, WaitEnd::LimitReached, WaitEnd::LimitReached,
                                   WaitEnd::LimitReached}
            << std::vector<PauseAsked>{SearchLong,  SearchLong,  SearchShort, SearchShort,
                                       SearchShort, SearchShort, SearchShort, SearchLong};
        QTest::newRow("a change during the short pauses starts them again")
            << true << DeviceMode::Esc
            << std::deque<WaitEnd>{WaitEnd::Changed, WaitEnd::LimitReached, WaitEnd::Changed, WaitEnd::LimitReached,
                                   WaitEnd::LimitReached, WaitEnd::LimitReached, WaitEnd::LimitReached,
                                   WaitEnd::LimitReached}
            << std::vector<PauseAsked>{SearchLong,  SearchShort, SearchShort, SearchShort, SearchShort,
                                       SearchShort, SearchShort, SearchShort, SearchLong};
    }
    // Each pause follows one cycle, and each cycle of a search scans the ports.
    void pauses() {
        QFETCH(bool, seesChanges);
        QFETCH(DeviceMode, mode);
        QFETCH(std::deque<WaitEnd>, script);
        QFETCH(std::vector<PauseAsked>, expected);
        LinkRig rig;
        rig.ports.SetEntries({});
        rig.state.deviceMode = mode;
        auto scripted = std::make_unique<ScriptedWatch>(seesChanges, script);
        ScriptedWatch& watch = *scripted;
        WatchedPorts ports(rig.ports, std::move(scripted));
        ConnectionMonitor monitor(rig.state, rig.catalogue, ports, [] {});
        monitor.Start();
        QVERIFY(watch.WaitUntilPlayedOut());
        monitor.Stop();

        QCOMPARE(watch.Asked(), expected);
        QCOMPARE(ports.scans.load(), mode == DeviceMode::None ? 0 : int(expected.size()));
    }

    // With no device chosen the monitor sleeps until one is: the choice
    // wakes it, and the search begins at once.
    void deviceChosenEndsTheIdlePause() {
        LinkRig rig;
        rig.ports.SetEntries({});
        rig.state.deviceMode = DeviceMode::None;
        auto scripted = std::make_unique<ScriptedWatch>(true, std::deque<WaitEnd>{});
        ScriptedWatch& watch = *scripted;
        WatchedPorts ports(rig.ports, std::move(scripted));
        ConnectionMonitor monitor(rig.state, rig.catalogue, ports, [] {});
        monitor.Start();
        QVERIFY(watch.WaitUntilPlayedOut());
        QCOMPARE(ports.scans.load(), 0);

        rig.state.ResetLink(DeviceMode::Esc);
        monitor.DeviceChosen();
        QTRY_COMPARE_WITH_TIMEOUT(watch.Asked().size(), std::size_t{2}, 5000);
        monitor.Stop();

        QCOMPARE(watch.Asked(), (std::vector<PauseAsked>{Idle, SearchLong}));
        QCOMPARE(watch.WokenWaits(), 2);
        QCOMPARE(ports.scans.load(), 1);
    }

    // A cable whose node comes while the search sleeps long is opened at
    // the change, not at the end of the pause, and from then on the device
    // is polled at the poll rhythm, whatever the nodes do.
    void cableFoundAtTheChange() {
        LinkRig rig;
        rig.ports.SetEntries({});
        auto scripted = std::make_unique<ScriptedWatch>(true, std::deque<WaitEnd>{WaitEnd::Changed});
        ScriptedWatch& watch = *scripted;
        watch.onChange = [&rig] { rig.ports.SetEntries({rig.simulator.PortEntry()}); };
        WatchedPorts ports(rig.ports, std::move(scripted));
        ConnectionMonitor monitor(rig.state, rig.catalogue, ports, [] {});
        monitor.Start();
        QVERIFY(watch.WaitUntilPlayedOut());
        monitor.Stop();

        QCOMPARE(rig.state.connectionState.load(), ConnectionState::Link);
        QCOMPARE(watch.Asked(), (std::vector<PauseAsked>{SearchLong, Poll}));
    }

    // The pause with a port open is the poll rhythm, and a stop or a resume
    // (an update taking the port and giving it back) is not held up by it:
    // each stop wakes the pause, and each start begins with a full one.
    void stopEndsThePause_data() {
        QTest::addColumn<ConnectionState>("start");
        QTest::newRow("searching") << ConnectionState::NoLink;
        QTest::newRow("link open") << ConnectionState::Link;
    }
    void stopEndsThePause() {
        QFETCH(ConnectionState, start);
        LinkRig rig;
        QVERIFY(rig.StartIn(start));
        if (start == ConnectionState::NoLink) {
            rig.ports.SetEntries({});
        }
        auto scripted = std::make_unique<ScriptedWatch>(true, std::deque<WaitEnd>{});
        ScriptedWatch& watch = *scripted;
        WatchedPorts ports(rig.ports, std::move(scripted));
        ConnectionMonitor monitor(rig.state, rig.catalogue, ports, [] {});
        // A wake that a thread left untaken (it ended its pause at the limit
        // just as the stop came) must not cut the next thread's first pause short.
        watch.Wake();
        for (int round = 0; round < 2; ++round) {
            monitor.Start();
            QVERIFY(watch.WaitUntilPlayedOut());
            monitor.Stop();
            QVERIFY(!monitor.HasThread());
        }
        QCOMPARE(watch.WokenWaits(), 2);
        const PauseAsked expected = start == ConnectionState::NoLink ? SearchLong : Poll;
        QCOMPARE(watch.Asked(), (std::vector<PauseAsked>{expected, expected}));
    }
};

QTEST_GUILESS_MAIN(TestMonitorPause)
#include "test_monitor_pause.moc"
