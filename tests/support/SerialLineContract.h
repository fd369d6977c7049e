#pragma once

// What the link cable's serial line promises on every system, written once.
// Each system's test program drives its own line through a SerialLineDriver
// (the POSIX line in-process, the Windows line under Wine through the agent)
// and runs every case of this table from one data-driven test function:
//
//   void lineContract_data() { serialcontract::AddCases(); }
//   void lineContract() { serialcontract::RunCase(driver, *simulator, *device); }
//
// One case alone: test_link_serialport lineContract:"purgeDropsLateBytes".
// What only one system does stays in that system's program.

#include "link/LinkError.h"
#include "tests/support/PseudoTerminal.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "tools/devicesim/SimulatedDevice.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace serialcontract {

using Bytes = std::vector<std::uint8_t>;
using devicesim::DeviceSimulator;
using devicesim::Reply;
using devicesim::SimulatedDevice;
using namespace std::chrono_literals;

// What a buffer byte holds where nothing was written to it.
constexpr std::uint8_t Untouched = 0xEE;
// The echo limit of the one-byte command exchange, and a caller's read limit.
constexpr std::chrono::milliseconds EchoLimit{500};
constexpr std::chrono::milliseconds ReplyLimit{300};
// The most bytes the protocols move in one transfer.
constexpr std::size_t LargestTransfer = 255;

// The two lines a driver holds, for the checks of exclusive use.
constexpr int First = 0;
constexpr int Second = 1;

struct ReadOutcome {
    bool succeeded = false;
    std::chrono::milliseconds elapsed{0};
    // Processor time the reader used while it waited; below 0 when unknown.
    std::chrono::milliseconds cpu{-1};
    // count bytes: what landed, Untouched where nothing did.
    Bytes buffer;
};

// The one-byte command exchange: purge, the byte, one byte back within
// EchoLimit. The buffer is where the byte back goes, never empty (a driver
// that failed itself gives one Untouched byte), Untouched where nothing
// landed.
struct ExchangeOutcome {
    bool succeeded = false;
    Bytes buffer;
};

enum class NameForm {
    Short, // the name a user picks: "pts/3", "COM1"
    Full,  // the system's device name: "/dev/pts/3", "\\.\COM1"
};

// Names that must not open.
enum class BadName { MissingPort, MissingByFullName, NotASerialPort, Empty };

// One system's serial line as the cases see it. Slots are First and Second.
// A driver is made once per test program; it starts with lines that were
// never opened and leads to the simulator's terminal before each case.
class SerialLineDriver {
public:
    virtual ~SerialLineDriver() = default;

    // Makes the port names lead to this terminal.
    virtual bool LeadTo(const QString& terminalPath) = 0;
    // The port the names lead to, by that form of its name; empty when the
    // system has none.
    virtual QString NameOf(NameForm form) = 0;
    virtual QString BadNameOf(BadName which) = 0;
    // An empty name is no path on Windows but the device folder itself on
    // POSIX systems: the systems read it differently.
    virtual LinkErrorKind EmptyNameKind() const = 0;

    virtual bool Open(int slot, const QString& name) = 0;
    virtual void Close(int slot) = 0;
    // Throws the slot's line away (as its owner's end would) and puts one
    // that was never opened in its place.
    virtual void Renew(int slot) = 0;
    virtual bool IsOpen(int slot) = 0;
    virtual bool Purge(int slot) = 0;
    virtual bool Write(int slot, const Bytes& bytes) = 0;
    // Nothing when the driver itself failed (the agent did not answer).
    virtual std::optional<ReadOutcome> Read(int slot, std::size_t count, std::chrono::milliseconds limit) = 0;
    // A read of First's line that goes on while the case acts on the line.
    virtual bool StartRead(std::size_t count, std::chrono::milliseconds limit) = 0;
    virtual bool ReadPending() = 0;
    virtual std::optional<ReadOutcome> FinishRead() = 0;
    virtual ExchangeOutcome Exchange(int slot, std::uint8_t command) = 0;
    virtual LinkError LastError(int slot) = 0;

    // True when the line completes a poll exchange with the ESC. A system
    // that has the protocols' own command exchange polls with it.
    virtual bool PollsEsc(int slot) {
        const ExchangeOutcome echo = Exchange(slot, 0xD5);
        if (!echo.succeeded || echo.buffer.empty() || echo.buffer.front() != 0xD5) {
            return false;
        }
        const std::optional<ReadOutcome> reply = Read(slot, 1, ReplyLimit);
        return reply && reply->succeeded && reply->buffer == Bytes{0x26};
    }

    // Why a second opener of an open port is let in where the system's own
    // driver would refuse it, or nothing when it is refused.
    virtual const char* SecondOpenerAdmittedBecause() const { return nullptr; }
};

inline bool AllUntouched(const Bytes& buffer) {
    return !buffer.empty() && std::all_of(buffer.begin(), buffer.end(), [](auto b) { return b == Untouched; });
}

inline Bytes AllByteValues() {
    Bytes values(256);
    std::iota(values.begin(), values.end(), std::uint8_t{0});
    return values;
}

// One case of the table, bound to its row.
struct Case {
    std::function<void(SerialLineDriver&, DeviceSimulator&, SimulatedDevice&)> run;
};

namespace cases {

inline void OpensByName(SerialLineDriver& line, NameForm form) {
    const QString name = line.NameOf(form);
    QVERIFY(!name.isEmpty());
    QVERIFY(line.Open(First, name));
    QVERIFY(line.IsOpen(First));
    QCOMPARE(line.LastError(First).kind, LinkErrorKind::None);
    QVERIFY(line.PollsEsc(First));
}

// A failed open says why, leaves the line closed and holds nothing that
// blocks the real port.
inline void OpenFailureLeavesPortClosed(SerialLineDriver& line, BadName which, std::optional<LinkErrorKind> kind) {
    const QString name = line.BadNameOf(which);
    QVERIFY(!line.Open(First, name));
    const LinkError error = line.LastError(First);
    std::printf("open \"%s\": system code %d\n", qPrintable(name), error.systemCode);
    std::fflush(stdout);
    QCOMPARE(error.kind, kind.value_or(line.EmptyNameKind()));
    QVERIFY(!line.IsOpen(First));
    QVERIFY(!line.Purge(First));

    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    QCOMPARE(line.LastError(First).kind, LinkErrorKind::None);
    QVERIFY(line.PollsEsc(First));
}

inline void OpenOnOpenPortFailsAndPortKeepsWorking(SerialLineDriver& line) {
    const QString name = line.NameOf(NameForm::Short);
    QVERIFY(line.Open(First, name));
    QVERIFY(!line.Open(First, name));
    QCOMPARE(line.LastError(First).kind, LinkErrorKind::InUse);
    QVERIFY(line.IsOpen(First));
    QVERIFY(line.PollsEsc(First));
}

inline void SecondHandleCannotOpenWhileOpen(SerialLineDriver& line) {
    const QString name = line.NameOf(NameForm::Short);
    QVERIFY(line.Open(First, name));
    const bool admitted = line.Open(Second, name);
    if (const char* why = line.SecondOpenerAdmittedBecause()) {
        QEXPECT_FAIL("", why, Continue);
    }
    QVERIFY(!admitted);
    if (admitted) {
        line.Close(Second); // where the system lets it in, the rest still holds
    } else {
        QVERIFY(!line.IsOpen(Second));
    }
    QVERIFY(line.PollsEsc(First));

    line.Close(First);
    QVERIFY(line.Open(Second, name));
    QVERIFY(line.PollsEsc(Second));
}

inline void DestructionReleasesThePort(SerialLineDriver& line) {
    const QString name = line.NameOf(NameForm::Short);
    QVERIFY(line.Open(First, name));
    line.Renew(First);
    QVERIFY(!line.IsOpen(First));
    QVERIFY(line.Open(Second, name));
    QVERIFY(line.PollsEsc(Second));
}

inline void CloseTwiceIsHarmless(SerialLineDriver& line) {
    const QString name = line.NameOf(NameForm::Short);
    QVERIFY(line.Open(First, name));
    line.Close(First);
    line.Close(First);
    QVERIFY(!line.IsOpen(First));
    QVERIFY(line.Open(First, name));
    QVERIFY(line.PollsEsc(First));
}

inline void OperationsOnClosedPortTouchNothing(SerialLineDriver& line, DeviceSimulator& simulator, bool usedBefore) {
    const QString name = line.NameOf(NameForm::Short);
    if (usedBefore) {
        QVERIFY(line.Open(First, name));
        QVERIFY(line.PollsEsc(First));
        line.Close(First);
        line.Close(First);
    }
    simulator.ClearReceived();
    simulator.Inject({0x42});

    const std::optional<ReadOutcome> read = line.Read(First, 4, 50ms);
    QVERIFY(read);
    QVERIFY(!read->succeeded);
    QCOMPARE(read->buffer, Bytes(4, Untouched));
    QVERIFY(!line.Write(First, {0xD5, 0xD6}));
    QVERIFY(!line.Purge(First));
    QVERIFY(!line.PollsEsc(First));
    const ExchangeOutcome exchange = line.Exchange(First, 0xD5);
    QVERIFY(!exchange.succeeded);
    QVERIFY(AllUntouched(exchange.buffer));
    QVERIFY(!line.IsOpen(First));
    QVERIFY(!simulator.WaitForReceived(1, 100ms));

    QVERIFY(line.Open(First, name));
    QVERIFY(line.PollsEsc(First));
}

// Whatever the terminal was left with, Open leaves it at 19200 both ways,
// 8N1, no flow control, raw, as the other end of the line sees it.
inline void LineSettingsAfterOpen(SerialLineDriver& line) {
    PseudoTerminal terminal;
    QVERIFY(terminal.IsReady());
    QVERIFY(CookTerminal(terminal.SlavePath(), true));
    QVERIFY(line.LeadTo(terminal.SlavePath()));
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));

    const std::optional<termios> settings = terminal.Settings();
    QVERIFY(settings);
    QCOMPARE(cfgetispeed(&*settings), speed_t{B19200});
    QCOMPARE(cfgetospeed(&*settings), speed_t{B19200});
    QCOMPARE(settings->c_cflag & CSIZE, tcflag_t{CS8});
    QCOMPARE(settings->c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t{0});
    QCOMPARE(settings->c_cflag & (CLOCAL | CREAD), tcflag_t{CLOCAL | CREAD});
    QCOMPARE(settings->c_iflag & (IXON | IXOFF | IXANY), tcflag_t{0});
    QCOMPARE(settings->c_iflag & (ISTRIP | ICRNL | INLCR | IGNCR | PARMRK), tcflag_t{0});
    QCOMPARE(settings->c_oflag & OPOST, tcflag_t{0});
    QCOMPARE(settings->c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t{0});
}

// Flow control and character translation would corrupt 0x11, 0x13, 0x0D,
// 0x0A, 0x7F and the high bit; the line must undo whatever the terminal was
// left with.
inline void EveryByteValuePassesUnchanged(SerialLineDriver& line, DeviceSimulator& simulator) {
    QVERIFY(CookTerminal(simulator.SlavePath(), true));
    simulator.SetResponder({});
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    const Bytes values = AllByteValues();
    constexpr std::size_t Chunk = 128;

    Bytes echo;
    for (std::size_t offset = 0; offset < values.size(); offset += Chunk) {
        const auto chunk = values.begin() + static_cast<std::ptrdiff_t>(offset);
        QVERIFY(line.Write(First, Bytes(chunk, chunk + static_cast<std::ptrdiff_t>(Chunk))));
        const std::optional<ReadOutcome> read = line.Read(First, Chunk, 1000ms);
        QVERIFY(read && read->succeeded);
        echo.insert(echo.end(), read->buffer.begin(), read->buffer.end());
    }
    QCOMPARE(echo, values);
    QVERIFY(simulator.WaitForReceived(values.size(), 1s));
    QCOMPARE(simulator.Received(), values);

    simulator.Inject(values);
    Bytes fromDevice;
    for (std::size_t offset = 0; offset < values.size(); offset += Chunk) {
        const std::optional<ReadOutcome> read = line.Read(First, Chunk, 1000ms);
        QVERIFY(read && read->succeeded);
        fromDevice.insert(fromDevice.end(), read->buffer.begin(), read->buffer.end());
    }
    QCOMPARE(fromDevice, values);
}

// What the device does after the command byte, and what the exchange and
// the read of its reply give.
struct LimitRow {
    const char* name;
    bool echo;
    Reply answer;
    bool exchangeSucceeds;
    std::uint8_t exchanged; // the byte back, Untouched when none
    std::size_t replyBytes; // the read after the exchange; 0: none
    bool readSucceeds;
    std::size_t bytesLanded;
};

// Replies placed just inside and just outside the echo limit of the command
// exchange and a caller's read limit: a read needs every byte within it.
inline void RepliesAroundEachLimit(SerialLineDriver& line, DeviceSimulator& simulator, SimulatedDevice& esc,
                                   const LimitRow& row) {
    simulator.SetEcho(row.echo);
    esc.SetAnswer(0xD7, row.answer);
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));

    const ExchangeOutcome exchange = line.Exchange(First, 0xD7);
    QCOMPARE(exchange.succeeded, row.exchangeSucceeds);
    QVERIFY(!exchange.buffer.empty());
    QCOMPARE(int{exchange.buffer.front()}, int{row.exchanged});
    if (row.replyBytes > 0) {
        const std::optional<ReadOutcome> read = line.Read(First, row.replyBytes, ReplyLimit);
        QVERIFY(read);
        QCOMPARE(read->succeeded, row.readSucceeds);
        // Bytes that arrived are in place; the rest keep their old content.
        QCOMPARE(read->buffer.size(), row.replyBytes);
        for (std::size_t i = 0; i < row.replyBytes; ++i) {
            QCOMPARE(int{read->buffer[i]}, i < row.bytesLanded ? int(i + 1) : int{Untouched});
        }
        if (!row.readSucceeds) {
            QVERIFY2(read->elapsed >= ReplyLimit - 5ms, "the read gave up before its limit");
        }
    }
    QVERIFY(line.IsOpen(First));
}

inline std::vector<LimitRow> LimitRows() {
    const Bytes eight{1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes seven(eight.begin(), eight.end() - 1);
    return {
        {"8 of 8", true, Reply{eight, 0ms}, true, 0xD7, 8, true, 8},
        {"8 of 8 just inside the read limit", true, Reply{eight, ReplyLimit - 60ms}, true, 0xD7, 8, true, 8},
        {"8 of 8 just after the read limit", true, Reply{eight, ReplyLimit + 60ms}, true, 0xD7, 8, false, 0},
        {"7 of 8", true, Reply{seven, 0ms}, true, 0xD7, 8, false, 7},
        {"none of 8", true, Reply{{}, 0ms}, true, 0xD7, 8, false, 0},
        {"no echo, reply in its place just inside the echo limit", false, Reply{{0x26}, EchoLimit - 100ms}, true,
         0x26, 0, false, 0},
        {"no echo, reply just after the echo limit", false, Reply{{0x26}, EchoLimit + 100ms}, false, Untouched, 0,
         false, 0},
    };
}

// Bytes that arrived before a read timed out are the failed read's; the next
// read sees only what came after.
inline void TimedOutReadLeavesNothingBehind(SerialLineDriver& line, DeviceSimulator& simulator) {
    simulator.SetResponder({});
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    simulator.Inject({1, 2, 3, 4, 5, 6, 7});
    const std::optional<ReadOutcome> first = line.Read(First, 8, ReplyLimit);
    QVERIFY(first);
    QVERIFY(!first->succeeded);
    QCOMPARE(first->buffer, (Bytes{1, 2, 3, 4, 5, 6, 7, Untouched}));
    simulator.Inject({0x42});
    const std::optional<ReadOutcome> next = line.Read(First, 1, ReplyLimit);
    QVERIFY(next && next->succeeded);
    QCOMPARE(next->buffer, Bytes{0x42});
}

// A device that stays silent fails the read at its limit, as timed out. The
// wait is on an event, not a loop: a second of silence costs next to no
// processor time.
inline void SilentLineTimesOutWithoutSpinning(SerialLineDriver& line, SimulatedDevice& esc) {
    esc.SetAnswer(0xD5, std::nullopt);
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    const ExchangeOutcome exchange = line.Exchange(First, 0xD5);
    QVERIFY(exchange.succeeded);
    QCOMPARE(int{exchange.buffer.front()}, 0xD5);

    constexpr std::chrono::milliseconds Limit{1000};
    const std::optional<ReadOutcome> read = line.Read(First, 1, Limit);
    QVERIFY(read);
    QVERIFY(!read->succeeded);
    const LinkError error = line.LastError(First);
    std::printf("timed-out read: %lld ms, %lld ms of processor time, system code %d\n",
                static_cast<long long>(read->elapsed.count()), static_cast<long long>(read->cpu.count()),
                error.systemCode);
    std::fflush(stdout);
    QCOMPARE(error.kind, LinkErrorKind::TimedOut);
    QVERIFY2(read->elapsed >= Limit - 5ms, qPrintable(QString::number(read->elapsed.count())));
    QVERIFY2(read->elapsed < Limit + 50ms, qPrintable(QString::number(read->elapsed.count())));
    QVERIFY2(read->cpu >= 0ms && read->cpu < Limit / 5, qPrintable(QString::number(read->cpu.count())));

    esc.SetAnswer(0xD5, Reply{{0x26}, 0ms});
    QVERIFY(line.PollsEsc(First));
}

inline void LargestAndEmptyTransfers(SerialLineDriver& line, DeviceSimulator& simulator) {
    simulator.SetResponder({});
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    Bytes packet(LargestTransfer);
    std::iota(packet.begin(), packet.end(), std::uint8_t{1});
    QVERIFY(line.Write(First, packet));
    const std::optional<ReadOutcome> echo = line.Read(First, packet.size(), 1000ms);
    QVERIFY(echo && echo->succeeded);
    QCOMPARE(echo->buffer, packet);

    simulator.ClearReceived();
    QVERIFY(line.Write(First, {}));
    const std::optional<ReadOutcome> nothing = line.Read(First, 0, 0ms);
    QVERIFY(nothing && nothing->succeeded);
    QVERIFY(!simulator.WaitForReceived(1, 100ms));
}

inline void OpenDiscardsWhatWaitedOnTheLine(SerialLineDriver& line, DeviceSimulator& simulator) {
    simulator.Inject({0x26, 0x01});
    // The kept slave side holds the bytes until somebody reads or purges.
    std::this_thread::sleep_for(50ms);
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    const std::optional<ReadOutcome> read = line.Read(First, 1, 100ms);
    QVERIFY(read && !read->succeeded);
    QVERIFY(line.PollsEsc(First));
}

// A device that says more than asked: the next exchange starts clean.
inline void PurgeDropsLateBytes(SerialLineDriver& line, DeviceSimulator& simulator, SimulatedDevice& esc) {
    esc.SetAnswer(0xD5, Reply{{0x26, 0x55, 0x66}, 0ms});
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    const ExchangeOutcome exchange = line.Exchange(First, 0xD5);
    QVERIFY(exchange.succeeded);
    QCOMPARE(int{exchange.buffer.front()}, 0xD5);
    std::optional<ReadOutcome> read = line.Read(First, 1, ReplyLimit);
    QVERIFY(read && read->succeeded && read->buffer == Bytes{0x26});

    esc.SetAnswer(0xD5, Reply{{0x26}, 0ms});
    QVERIFY(line.PollsEsc(First));

    simulator.Inject({0x01, 0x02, 0x03});
    read = line.Read(First, 1, ReplyLimit);
    QVERIFY(read && read->succeeded);
    std::this_thread::sleep_for(50ms);
    QVERIFY(line.Purge(First));
    read = line.Read(First, 1, 100ms);
    QVERIFY(read && !read->succeeded);
}

// A pulled cable fails a waiting read at once instead of at its limit, and
// every later transfer fails at once too.
inline void HangUpFailsPendingReadAtOnce(SerialLineDriver& line, DeviceSimulator& simulator) {
    QVERIFY(line.Open(First, line.NameOf(NameForm::Short)));
    QVERIFY(line.PollsEsc(First));

    constexpr std::chrono::milliseconds LongLimit{10000};
    QVERIFY(line.StartRead(1, LongLimit));
    std::this_thread::sleep_for(200ms);
    const bool waiting = line.ReadPending();
    simulator.HangUp();
    const std::optional<ReadOutcome> read = line.FinishRead();
    QVERIFY2(waiting, "the read ended before the hang-up");
    QVERIFY(read);
    QVERIFY(!read->succeeded);
    QVERIFY2(read->elapsed < LongLimit / 2, "the read waited out its limit");
    QCOMPARE(line.LastError(First).kind, LinkErrorKind::HungUp);

    QVERIFY(!line.Write(First, {0xD5}));
    QVERIFY(!line.Exchange(First, 0xD5).succeeded);
    QVERIFY(!line.PollsEsc(First));
    const std::optional<ReadOutcome> later = line.Read(First, 1, LongLimit);
    QVERIFY(later);
    QVERIFY(!later->succeeded);
    QVERIFY2(later->elapsed < LongLimit / 2, "a read after the hang-up waited out its limit");
    line.Close(First);
    QVERIFY(!line.IsOpen(First));
}

} // namespace cases

// The table: every case, one row per case and per row of its own.
inline std::vector<std::pair<QString, Case>> Cases() {
    using Driver = SerialLineDriver;
    using Sim = DeviceSimulator;
    using Esc = SimulatedDevice;
    std::vector<std::pair<QString, Case>> table;
    const auto add = [&table](const QString& name, auto run) { table.push_back({name, Case{run}}); };

    add("opensByShortAndFullName: short name",
        [](Driver& line, Sim&, Esc&) { cases::OpensByName(line, NameForm::Short); });
    add("opensByShortAndFullName: full name",
        [](Driver& line, Sim&, Esc&) { cases::OpensByName(line, NameForm::Full); });

    const struct {
        const char* name;
        BadName which;
        std::optional<LinkErrorKind> kind; // nothing: the system's kind for an empty name
    } failures[] = {
        {"missing port", BadName::MissingPort, LinkErrorKind::NotFound},
        {"missing port by its full name", BadName::MissingByFullName, LinkErrorKind::NotFound},
        {"not a serial port", BadName::NotASerialPort, LinkErrorKind::Other},
        {"empty name", BadName::Empty, std::nullopt},
    };
    for (const auto& failure : failures) {
        add(QStringLiteral("openFailureLeavesPortClosed: ") + failure.name,
            [which = failure.which, kind = failure.kind](Driver& line, Sim&, Esc&) {
                cases::OpenFailureLeavesPortClosed(line, which, kind);
            });
    }

    add("openOnOpenPortFailsAndPortKeepsWorking",
        [](Driver& line, Sim&, Esc&) { cases::OpenOnOpenPortFailsAndPortKeepsWorking(line); });
    add("secondHandleCannotOpenWhileOpen",
        [](Driver& line, Sim&, Esc&) { cases::SecondHandleCannotOpenWhileOpen(line); });
    add("destructionReleasesThePort", [](Driver& line, Sim&, Esc&) { cases::DestructionReleasesThePort(line); });
    add("closeTwiceIsHarmless", [](Driver& line, Sim&, Esc&) { cases::CloseTwiceIsHarmless(line); });
    add("operationsOnClosedPortTouchNothing: never opened", [](Driver& line, Sim& simulator, Esc&) {
        cases::OperationsOnClosedPortTouchNothing(line, simulator, false);
    });
    add("operationsOnClosedPortTouchNothing: closed after use", [](Driver& line, Sim& simulator, Esc&) {
        cases::OperationsOnClosedPortTouchNothing(line, simulator, true);
    });
    add("lineSettingsAfterOpen", [](Driver& line, Sim&, Esc&) { cases::LineSettingsAfterOpen(line); });
    add("everyByteValuePassesUnchanged",
        [](Driver& line, Sim& simulator, Esc&) { cases::EveryByteValuePassesUnchanged(line, simulator); });
    for (const cases::LimitRow& row : cases::LimitRows()) {
        add(QStringLiteral("repliesAroundEachLimit: ") + row.name, [row](Driver& line, Sim& simulator, Esc& esc) {
            cases::RepliesAroundEachLimit(line, simulator, esc, row);
        });
    }
    add("timedOutReadLeavesNothingBehind",
        [](Driver& line, Sim& simulator, Esc&) { cases::TimedOutReadLeavesNothingBehind(line, simulator); });
    add("silentLineTimesOutWithoutSpinning",
        [](Driver& line, Sim&, Esc& esc) { cases::SilentLineTimesOutWithoutSpinning(line, esc); });
    add("largestAndEmptyTransfers",
        [](Driver& line, Sim& simulator, Esc&) { cases::LargestAndEmptyTransfers(line, simulator); });
    add("openDiscardsWhatWaitedOnTheLine",
        [](Driver& line, Sim& simulator, Esc&) { cases::OpenDiscardsWhatWaitedOnTheLine(line, simulator); });
    add("purgeDropsLateBytes",
        [](Driver& line, Sim& simulator, Esc& esc) { cases::PurgeDropsLateBytes(line, simulator, esc); });
    add("hangUpFailsPendingReadAtOnce",
        [](Driver& line, Sim& simulator, Esc&) { cases::HangUpFailsPendingReadAtOnce(line, simulator); });
    return table;
}

} // namespace serialcontract

Q_DECLARE_METATYPE(serialcontract::Case)

namespace serialcontract {

// The _data function of a program's contract test: one row per case.
inline void AddCases() {
    QTest::addColumn<Case>("contractCase");
    for (const auto& [name, contractCase] : Cases()) {
        QTest::newRow(qPrintable(name)) << contractCase;
    }
}

// The contract test itself: the row's case on this system's line.
inline void RunCase(SerialLineDriver& line, DeviceSimulator& simulator, SimulatedDevice& esc) {
    QFETCH(Case, contractCase);
    contractCase.run(line, simulator, esc);
}

} // namespace serialcontract
