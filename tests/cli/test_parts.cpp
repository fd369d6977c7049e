// The command-line program's own decisions, without a device: what a command
// line asks for, which exit status an update's outcome gives, how progress
// is drawn and what a Ctrl-C press does.
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ProgressDisplay.h"
#include "cli/TransferGuard.h"
#include "update/UpdateMessages.h"
#include "cli/ExitCodes.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

// Lets ExitCode be the type of a QTest data column, as outcomeOfAnUpdate_data adds it with
// addColumn and outcomeOfAnUpdate reads it with QFETCH.
Q_DECLARE_METATYPE(ExitCode)

namespace {

// What a ConsoleOutput wrote to standard error, read back from a file.
class CapturedOutput {
public:
    // The members are built in their declaration order, so both temporary files exist before the
    // ConsoleOutput is given them. Only the second stream, messages, is ever read back by these
    // tests.
    CapturedOutput() : results(std::tmpfile()), messages(std::tmpfile()), output(results, messages) {}
    // Closing a std::tmpfile stream also deletes the file, so each CapturedOutput leaves nothing
    // behind.
    ~CapturedOutput() {
        std::fclose(results);
        std::fclose(messages);
    }
    QString Messages() const { return Read(messages); }

    std::FILE* results;
    std::FILE* messages;
    ConsoleOutput output;

private:
    // The flush comes first so text still buffered in the stream is on the file before it is read.
    // After the loop the position is at the end, so later writes through the same stream add to
    // what was there.
    static QString Read(std::FILE* file) {
        std::fflush(file);
        std::rewind(file);
        QByteArray bytes;
        char chunk[512];
        // Reads 512-byte pieces until fread returns 0, which happens at the end of the file or on
        // an error.
        while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file)) {
            bytes.append(chunk, static_cast<qsizetype>(got));
        }
        return QString::fromUtf8(bytes);
    }
};

} // namespace

// Each private slot is one test. A slot ending in _data fills the rows for the slot of the same
// name, which QTest runs once per row.
class TestCliParts : public QObject {
    Q_OBJECT

private slots:
    // ---- The command line ----

    void commandLinesThatRun_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // the options that matter, as text
        QTest::newRow("ports") << QStringList{"ports"} << "ports";
        QTest::newRow("identify a card") << QStringList{"identify", "--device", "card"} << "identify card";
        QTest::newRow("identify, every option, = form")
            << QStringList{"identify", "--device=esc", "--fix-mode", "--port", "/dev/ttyUSB3", "--json",
                           "--catalogue", "/opt/cat"}
            << "identify esc fix port=/dev/ttyUSB3 json catalogue=/opt/cat";
        // The options are given out of order, yet the expected text follows the fixed rendering
        // order.
        QTest::newRow("write, options in any order")
            << QStringList{"write", "--yes", "--firmware", "Esc_20", "--model", "Zeta 120", "--device", "esc"}
            << "write esc firmware=Esc_20 model=Zeta 120 yes";
        QTest::newRow("doctor alone") << QStringList{"doctor"} << "doctor";
        QTest::newRow("doctor, every option")
            << QStringList{"doctor", "--device", "esc", "--catalogue", "/opt/cat", "--json"}
            << "doctor esc json catalogue=/opt/cat";
        // The path has a space in it and comes after an option. It must stay one FILE value, not
        // be split or taken as the option's value.
        QTest::newRow("check, file after the option")
            << QStringList{"check", "--protocol", "blocks", "/tmp/a b.zvc", "--json"}
            << "check json file=/tmp/a b.zvc protocol=blocks";
        QTest::newRow("write every cable, logged")
            << QStringList{"write", "--device", "esc", "--firmware", "F", "--all", "--log", "/tmp/w.jsonl"}
            << "write esc firmware=F all log=/tmp/w.jsonl";
        // Repeated --port values, in both the spaced and the = form, pile up in the order given
        // and are shown joined by commas.
        QTest::newRow("write three named cables")
            << QStringList{"write", "--device=esc", "--firmware=F", "--port", "/dev/a", "--port", "/dev/b", "--port=/dev/c"}
            << "write esc port=/dev/a,/dev/b,/dev/c firmware=F";
        // count is optional, so the value 12 shows only because it was given.
        QTest::newRow("repeat on one cable, counted")
            << QStringList{"write", "--device", "card", "--firmware", "F", "--port", "/dev/a", "--repeat", "--count", "12"}
            << "write card port=/dev/a firmware=F repeat count=12";
    }

    void commandLinesThatRun() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // ParsedCommandLine carries either options or, when refused, an error text, plus help text
        // when help was asked for.
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // On failure the parser's own error is printed, so the reason for the refusal shows in the
        // test log.
        QVERIFY2(parsed.options, qPrintable(parsed.error));
        const CliOptions& options = *parsed.options;
        // The first argument is the command name and always leads the text.
        QStringList shown{arguments.first()};
        // DeviceMode::None adds nothing, so commands with no device, such as ports, show only
        // their name.
        if (options.device != DeviceMode::None) {
            shown << (options.device == DeviceMode::Esc ? "esc" : "card");
        }
        if (options.fixMode) shown << "fix";
        if (!options.ports.isEmpty()) shown << "port=" + options.ports.join(u',');
        if (options.json) shown << "json";
        if (!options.catalogueDir.isEmpty()) shown << "catalogue=" + options.catalogueDir;
        if (!options.firmware.isEmpty()) shown << "firmware=" + options.firmware;
        if (!options.model.isEmpty()) shown << "model=" + options.model;
        if (options.yes) shown << "yes";
        if (!options.file.isEmpty()) shown << "file=" + options.file;
        if (!options.protocol.isEmpty()) shown << "protocol=" + options.protocol;
        if (options.all) shown << "all";
        if (options.repeat) shown << "repeat";
        // Tests whether count is present, not whether it is non-zero, and prints the held value.
        if (options.count) shown << QStringLiteral("count=%1").arg(*options.count);
        if (!options.logFile.isEmpty()) shown << "log=" + options.logFile;
        QCOMPARE(shown.join(' '), expected);
    }

    // Every wrong command line is a usage error with a reason, never a run.
    void commandLinesThatAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // An empty argument list must still be refused with a reason, not crash on a missing
        // command.
        QTest::newRow("nothing") << QStringList{} << "a command is needed";
        QTest::newRow("unknown command") << QStringList{"flash"} << "unknown command \"flash\"";
        QTest::newRow("identify without a device") << QStringList{"identify"} << "--device esc or --device card";
        QTest::newRow("unknown device") << QStringList{"identify", "--device", "servo"} << "esc or card";
        QTest::newRow("value missing at the end") << QStringList{"identify", "--device"} << "--device needs a value";
        // An empty value after = counts as no value at all.
        QTest::newRow("empty value") << QStringList{"identify", "--device="} << "--device needs a value";
        QTest::newRow("flag given a value") << QStringList{"identify", "--device", "esc", "--json=1"}
                                            << "--json takes no value";
        QTest::newRow("option of another command")
            << QStringList{"identify", "--device", "esc", "--firmware", "X"} << "identify takes no option --firmware";
        QTest::newRow("json is identify's") << QStringList{"write", "--device", "esc", "--firmware", "X", "--json"}
                                            << "write takes no option --json";
        QTest::newRow("stray argument") << QStringList{"ports", "extra"} << "unexpected argument \"extra\"";
        QTest::newRow("check without a file") << QStringList{"check", "--json"} << "check needs the FILE";
        QTest::newRow("check, two files") << QStringList{"check", "a.zvc", "b.zvc"}
                                          << "unexpected argument \"b.zvc\"";
        QTest::newRow("unknown protocol") << QStringList{"check", "a.zvc", "--protocol", "hex"}
                                          << "records, blocks or card, not \"hex\"";
        QTest::newRow("doctor takes no port") << QStringList{"doctor", "--port", "/dev/ttyUSB0"}
                                              << "doctor takes no option --port";
        QTest::newRow("write without a firmware") << QStringList{"write", "--device", "esc"} << "--firmware NAME";
        QTest::newRow("fix mode for the card") << QStringList{"identify", "--device", "card", "--fix-mode"}
                                               << "--fix-mode is an ESC poll";
        QTest::newRow("model for the card")
            << QStringList{"write", "--device", "card", "--firmware", "C", "--model", "M"} << "--model chooses";
        // This base write line is valid on its own, so in each row built from it the added options
        // alone cause the refusal.
        const QStringList write{"write", "--device", "esc", "--firmware", "F"};
        QTest::newRow("--all and --port") << write + QStringList{"--all", "--port", "/dev/a"} << "--port names the cables";
        QTest::newRow("--repeat without a cable") << write + QStringList{"--repeat"} << "--repeat needs the cable";
        QTest::newRow("--count without --repeat") << write + QStringList{"--all", "--count", "3"}
                                                  << "--count counts the devices of --repeat";
        // The range check happens after parsing the number: 0 parses but is refused, as is x, with
        // the same wording.
        QTest::newRow("--count 0") << write + QStringList{"--all", "--repeat", "--count", "0"} << "1 or more, not \"0\"";
        QTest::newRow("--count not a number") << write + QStringList{"--all", "--repeat", "--count", "x"}
                                              << "1 or more, not \"x\"";
        QTest::newRow("one port twice") << write + QStringList{"--port", "/dev/a", "--port", "/dev/a"}
                                        << "--port /dev/a is given twice";
        QTest::newRow("identify, two ports") << QStringList{"identify", "--device", "esc", "--port", "/dev/a", "--port", "/dev/b"}
                                             << "identify takes one --port";
        QTest::newRow("--all is write's") << QStringList{"identify", "--device", "esc", "--all"}
                                          << "identify takes no option --all";
    }

    // The one status of a run over many devices: the most urgent of theirs,
    // whatever the order they ended in.
    void mostUrgentStatus_data() {
        // Codes are plain ints, so each row can list any mix of statuses.
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("expected");
        QTest::newRow("all written") << QList<int>{0, 0, 0} << 0;
        // With no devices the fold never runs and the starting Ok is the result.
        QTest::newRow("none") << QList<int>{} << 0;
        // Row names give the ranking from most to least urgent: 6, then a stop such as 130 or 143,
        // then 4, 5, 2, 3, 1 and 0.
        QTest::newRow("half-written beats everything") << QList<int>{130, 4, 6, 5, 0} << 6;
        QTest::newRow("a stop beats a silent device") << QList<int>{4, 143, 0} << 143;
        QTest::newRow("not answering beats refused") << QList<int>{5, 4, 2} << 4;
        QTest::newRow("refused beats usage") << QList<int>{2, 5} << 5;
        QTest::newRow("usage beats no cable") << QList<int>{3, 2, 1} << 2;
        QTest::newRow("no cable beats failure") << QList<int>{1, 3, 0} << 3;
        QTest::newRow("failure beats written") << QList<int>{0, 1} << 1;
    }

    void mostUrgentStatus() {
        QFETCH(QList<int>, codes);
        QFETCH(int, expected);
        // The second turn folds the same codes in reverse, which shows the result does not depend
        // on the order devices ended in.
        for (int turn = 0; turn < 2; ++turn) {
            // Ok is the least urgent status in every row, so starting from it never changes the
            // outcome of the fold.
            ExitCode status = ExitCode::Ok;
            for (const int code : codes) {
                // MostUrgent keeps the more urgent of two statuses. Folding it pairwise over the
                // list gives the most urgent of all.
                status = MostUrgent(status, static_cast<ExitCode>(code));
            }
            QCOMPARE(ToStatus(status), expected);
            std::reverse(codes.begin(), codes.end());
        }
    }

    void commandLinesThatAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // A refusal carries no options and no help. The reason is matched as a substring of the
        // full error text.
        QVERIFY(!parsed.options);
        QVERIFY(parsed.help.isEmpty());
        QVERIFY2(parsed.error.contains(reason), qPrintable(parsed.error));
    }

    // --help anywhere gives that command's help, which lists the exit codes.
    void helpForEachCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        QTest::newRow("program") << QStringList{"--help"} << "Usage: zuda-link-cli <command>";
        QTest::newRow("help write") << QStringList{"help", "write"} << "Usage: zuda-link-cli write";
        QTest::newRow("ports") << QStringList{"ports", "-h"} << "Usage: zuda-link-cli ports";
        // --help wins even though a bogus option follows it, so the parser must see help before
        // refusing anything after it.
        QTest::newRow("identify, after a wrong option")
            << QStringList{"identify", "--device", "esc", "--help", "--bogus"} << "Usage: zuda-link-cli identify";
        QTest::newRow("write") << QStringList{"write", "--help"} << "Usage: zuda-link-cli write";
    }

    void helpForEachCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // Help is neither a run nor an error: options stays empty.
        QVERIFY(!parsed.options);
        QVERIFY(parsed.help.startsWith(usage));
        // Every command's help, not just the program's, must list each of these exit codes
        // indented by two spaces.
        for (const char* code : {"  0 ", "  2 ", "  3 ", "  4 ", "  5 ", "  6 ", "  129", "  130", "  143"}) {
            QVERIFY2(parsed.help.contains(QLatin1String(code)), code);
        }
    }

    // ---- The exit status of a write ----

    // The README's exit codes for each way an update ends.
    void outcomeOfAnUpdate_data() {
        QTest::addColumn<UpdateOutcome>("outcome");
        QTest::addColumn<ExitCode>("code");
        QTest::newRow("completed") << UpdateOutcome::Completed << ExitCode::Ok;
        QTest::newRow("file refused") << UpdateOutcome::Refused << ExitCode::Refused;
        QTest::newRow("not answering") << UpdateOutcome::NotAnswering << ExitCode::NotAnswering;
        QTest::newRow("half-written") << UpdateOutcome::FailedAfterFlash << ExitCode::HalfWritten;
        QTest::newRow("abandoned") << UpdateOutcome::Abandoned << ExitCode::Failure;
    }

    void outcomeOfAnUpdate() {
        QFETCH(UpdateOutcome, outcome);
        QFETCH(ExitCode, code);
        // Only the outcome is set, with an empty second field and an empty third, so the mapping
        // is checked on the outcome alone.
        QCOMPARE(ExitCodeOf(UpdateResult{outcome, std::nullopt, {}}), code);
    }

    // ---- Progress ----

    void progressBarLine_data() {
        QTest::addColumn<uint>("sent");
        QTest::addColumn<uint>("total");
        QTest::addColumn<int>("secondsLeft"); // -1: not known yet
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("line");
        QTest::newRow("start, time unknown") << 0u << 8192u << -1 << 80
                                             << "[----------------------------------------]   0%  0/8192 bytes";
        // 2047 of 8192 is 24.98 percent, shown as 24. The 40-cell bar gets 2047·40/8192 ≈ 9.99, so
        // 9 cells are filled, and 75 s is shown as 1:15.
        QTest::newRow("rounded down like the window")
            << 2047u << 8192u << 75 << 80 << "[#########-------------------------------]  24%  2047/8192 bytes  1:15 left";
        QTest::newRow("done") << 8192u << 8192u << 0 << 80
                              << "[########################################] 100%  8192/8192 bytes  0:00 left";
        // At 30 columns the line may take 29. The bar shrinks to 22 cells, 11 of them filled, and
        // with the percent the line takes exactly 29.
        QTest::newRow("narrow terminal: the time and the counts give way")
            << 50u << 100u << 3 << 30 << "[###########-----------]  50%";
    }

    void progressBarLine() {
        QFETCH(uint, sent);
        QFETCH(uint, total);
        QFETCH(int, secondsLeft);
        QFETCH(int, columns);
        QFETCH(QString, line);
        // A negative secondsLeft becomes nullopt, the not-yet-known case.
        const auto left = secondsLeft < 0 ? std::nullopt : std::optional(std::chrono::seconds(secondsLeft));
        QCOMPARE(ProgressBar::FormatLine(sent, total, left, columns), line);
        // Every line stays below the column count, leaving the last column unused.
        QVERIFY(line.size() < columns);
    }

    // The pace is measured from the first acknowledged packet on, so the
    // handshake and the erase before it do not count.
    void timeLeftFromThePace() {
        using Ms = std::chrono::milliseconds;
        // Judging by these calls, the arguments are the bytes at the first acknowledged packet,
        // the time since then, the bytes sent now and the total. Zero elapsed time gives no
        // estimate.
        QCOMPARE(ProgressBar::TimeLeft(100, Ms(0), 100, 1000), std::nullopt);
        // No bytes sent since the starting point means no pace, so no estimate.
        QCOMPARE(ProgressBar::TimeLeft(100, Ms(1000), 100, 1000), std::nullopt);
        // 100 bytes in 1 s is 100 bytes/s. The 800 bytes left take 8 s.
        QCOMPARE(ProgressBar::TimeLeft(100, Ms(1000), 200, 1000), std::optional(std::chrono::seconds(8)));
        // 300 bytes/s with 700 left is 2.33 s, shown as 3: partial seconds round up.
        QCOMPARE(ProgressBar::TimeLeft(0, Ms(1000), 300, 1000), std::optional(std::chrono::seconds(3)));
        // One byte left at a very fast pace still rounds up to 1 s rather than 0.
        QCOMPARE(ProgressBar::TimeLeft(0, Ms(10), 999, 1000), std::optional(std::chrono::seconds(1)));
        // Everything sent gives exactly 0 s.
        QCOMPARE(ProgressBar::TimeLeft(0, Ms(10), 1000, 1000), std::optional(std::chrono::seconds(0)));
    }

    // ---- Ctrl-C and the requests to end ----

    // One device: before its flash is touched and once its write is
    // recorded, a press ends the program at once.
    void ctrlCBeforeTheTransferAndAfterTheRecordEndsAtOnce() {
        // The false case presses before any transfer. The true case presses after a whole write
        // has gone through transfer and record.
        for (const bool afterRecord : {false, true}) {
            CapturedOutput captured;
            std::vector<ExitCode> ended;
            // The callback stands in for ending the process, so each end the guard asks for is
            // recorded instead of exiting the test.
            TransferGuard guard(captured.output, [&](ExitCode code) { ended.push_back(code); });
            if (afterRecord) {
                QVERIFY(guard.EnterTransfer());
                guard.LeaveTransfer();
                guard.WriteRecorded();
            }
            guard.OnRequest(StopRequest::Interrupt);
            QCOMPARE(ended, std::vector<ExitCode>{ExitCode::Interrupted});
            // Only a press before the transfer says nothing was written. After the record that
            // message must not appear.
            QCOMPARE(captured.Messages().startsWith("Interrupted: nothing was written"), !afterRecord);
        }
    }

    // During the transfer a press warns and lets the transfer finish, after
    // which the run ends with Ctrl-C's status; only a second press within 3 s
    // ends the program at once, which then says the device is half-written.
    void ctrlCDuringTheTransferNeedsASecondPress_data() {
        QTest::addColumn<QList<int>>("pressesAtMs");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("warnings");
        QTest::newRow("one press") << QList<int>{0} << false << 1;
        QTest::newRow("second press within 3 s") << QList<int>{0, 2900} << true << 1;
        // A press at exactly 3000 ms still counts as within the window, so the limit is inclusive.
        QTest::newRow("second press at exactly 3 s") << QList<int>{0, 3000} << true << 1;
        // A press at 3100 ms is too late. It warns again and starts a new window, which is why the
        // 4000 ms press in the next row ends the run.
        QTest::newRow("second press too late warns again") << QList<int>{0, 3100} << false << 2;
        QTest::newRow("late, then in time") << QList<int>{0, 3100, 4000} << true << 2;
    }

    void ctrlCDuringTheTransferNeedsASecondPress() {
        QFETCH(QList<int>, pressesAtMs);
        QFETCH(bool, ends);
        QFETCH(int, warnings);
        CapturedOutput captured;
        std::vector<ExitCode> ended;
        // The guard reads time only through the function passed to it, so the test sets the moment
        // of each press by hand.
        TransferGuard::Clock::time_point clock{};
        TransferGuard guard(
            captured.output, [&](ExitCode code) { ended.push_back(code); }, [&] { return clock; });
        QVERIFY(guard.EnterTransfer());
        for (const int at : pressesAtMs) {
            // Presses are measured from time zero, matching the milliseconds in the data rows.
            clock = TransferGuard::Clock::time_point{} + std::chrono::milliseconds(at);
            guard.OnRequest(StopRequest::Interrupt);
        }
        // When the run ends at once, the status is HalfWritten, not Interrupted, because the flash
        // was being written.
        QCOMPARE(ended, ends ? std::vector<ExitCode>{ExitCode::HalfWritten} : std::vector<ExitCode>{});
        // The first press already records Ctrl-C's status, whether or not the run ends.
        QCOMPARE(guard.StopRequested(), std::optional(ExitCode::Interrupted));
        const QString said = captured.Messages();
        QCOMPARE(said.count("Press Ctrl-C again within 3 s"), warnings);
        QCOMPARE(said.contains("the device is half-written and needs a new write"), ends);
        // The write goes on to its record: a press then waits for it too.
        guard.LeaveTransfer();
        // Between leaving the transfer and the record, a press neither ends the run nor adds a
        // second end.
        guard.OnRequest(StopRequest::Interrupt);
        // The number of ends is unchanged from before, so this press did not end the run.
        QCOMPARE(ended.size(), std::size_t(ends ? 1 : 0));
        QVERIFY(captured.Messages().contains("Ending once this write is recorded."));
    }

    // Writing several devices, a press or a request stops the writes not yet
    // begun and lets the transfers under way finish: the program is never
    // ended by it, except by a second press within 3 s during transfers.
    void severalDevicesStopAfterTheCurrentWrites_data() {
        QTest::addColumn<int>("transfers");    // under way when the requests come
        QTest::addColumn<QList<int>>("pressesAtMs"); // -1: SIGTERM instead of a press
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("stopCode");
        QTest::newRow("press, nothing under way") << 0 << QList<int>{0} << false << 130;
        QTest::newRow("two presses, nothing under way") << 0 << QList<int>{0, 100} << false << 130;
        QTest::newRow("press during two transfers") << 2 << QList<int>{0} << false << 130;
        QTest::newRow("second press within 3 s") << 2 << QList<int>{0, 3000} << true << 130;
        QTest::newRow("second press too late") << 2 << QList<int>{0, 3100} << false << 130;
        QTest::newRow("SIGTERM during a transfer") << 1 << QList<int>{-1} << false << 143;
        // A press after SIGTERM leaves the status at 143: the first request's status is the one
        // kept.
        QTest::newRow("SIGTERM, then a press") << 1 << QList<int>{-1, 0} << false << 143;
    }

    void severalDevicesStopAfterTheCurrentWrites() {
        QFETCH(int, transfers);
        QFETCH(QList<int>, pressesAtMs);
        QFETCH(bool, ends);
        QFETCH(int, stopCode);
        CapturedOutput captured;
        std::vector<ExitCode> ended;
        int stops = 0;
        TransferGuard::Clock::time_point clock{};
        // Devices::Several and the last callback, called when writing must stop, turn on the
        // behaviour for many devices.
        TransferGuard guard(
            captured.output, [&](ExitCode code) { ended.push_back(code); }, [&] { return clock; },
            TransferGuard::Devices::Several, [&] { ++stops; });
        // Each EnterTransfer marks one more transfer under way. The guard must allow all of them
        // before any request.
        for (int at = 0; at < transfers; ++at) {
            QVERIFY(guard.EnterTransfer());
        }
        // Entering transfers alone requests no stop.
        QCOMPARE(guard.StopRequested(), std::nullopt);
        for (const int at : pressesAtMs) {
            if (at < 0) {
                guard.OnRequest(StopRequest::Terminate);
                continue;
            }
            clock = TransferGuard::Clock::time_point{} + std::chrono::milliseconds(at);
            guard.OnRequest(StopRequest::Interrupt);
        }
        QCOMPARE(ended, ends ? std::vector<ExitCode>{ExitCode::HalfWritten} : std::vector<ExitCode>{});
        // The stop callback runs once, however many requests arrive.
        QCOMPARE(stops, 1);
        QCOMPARE(guard.StopRequested(), std::optional(static_cast<ExitCode>(stopCode)));
        // No write starts its transfer once stopped; those under way end.
        QVERIFY(!guard.EnterTransfer());
        // Letting each transfer under way finish must not end the program either.
        for (int at = 0; at < transfers; ++at) {
            guard.LeaveTransfer();
        }
        QCOMPARE(ended.size(), std::size_t(ends ? 1 : 0));
    }

    // A request from the system (SIGTERM, SIGHUP) ends the program at once
    // before the transfer. During it, and after it until the write is
    // recorded, however often it comes, the program is not ended: the run
    // ends by itself, with the request's status (the caller takes the most
    // urgent of that and the write's own).
    void endRequestWaitsForTheRecord_data() {
        QTest::addColumn<QString>("when"); // "before", "during", "after"
        QTest::addColumn<int>("code");
        // Each system request is tried at all three moments, so this gives six rows.
        for (const ExitCode code : {ExitCode::Terminated, ExitCode::HungUp}) {
            const char* name = code == ExitCode::Terminated ? "SIGTERM" : "SIGHUP";
            QTest::addRow("%s before the transfer", name) << "before" << int(code);
            QTest::addRow("%s during the transfer", name) << "during" << int(code);
            QTest::addRow("%s after the transfer", name) << "after" << int(code);
        }
    }

    void endRequestWaitsForTheRecord() {
        QFETCH(QString, when);
        QFETCH(int, code);
        // Turns the row's status back into the request that should produce it.
        const StopRequest request = ExitCode(code) == ExitCode::Terminated ? StopRequest::Terminate : StopRequest::HangUp;
        CapturedOutput captured;
        std::vector<ExitCode> ended;
        TransferGuard guard(captured.output, [&](ExitCode status) { ended.push_back(status); });
        // In the before rows no transfer is entered, so the request finds the flash untouched.
        if (when != "before") {
            QVERIFY(guard.EnterTransfer());
        }
        // The after rows leave the transfer but do not record the write yet, which is the window
        // this row tests.
        if (when == "after") {
            guard.LeaveTransfer();
        }
        guard.OnRequest(request);
        if (when == "before") {
            QCOMPARE(ended, std::vector<ExitCode>{ExitCode(code)});
            QVERIFY(captured.Messages().contains("nothing was written"));
            QVERIFY(!guard.EnterTransfer()); // an update between two steps leaves the flash alone
            return;
        }
        guard.OnRequest(request); // a second one changes nothing
        // Two requests yield a single line of message, so the repeat printed nothing.
        QCOMPARE(captured.Messages().count('\n'), 1);
        QVERIFY(captured.Messages().contains(when == "during" ? "the transfer is finished first"
                                                               : "Ending once this write is recorded."));
        if (when == "during") {
            guard.LeaveTransfer();
        }
        // Even once the write is recorded the guard does not end the run: ending is left to the
        // run, with the stored status.
        guard.WriteRecorded();
        QVERIFY(ended.empty());
        QCOMPARE(guard.StopRequested(), std::optional(ExitCode(code)));
    }
};

// Builds main without creating a QApplication, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestCliParts)
#include "test_parts.moc"
