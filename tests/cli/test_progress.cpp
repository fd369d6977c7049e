// How the command line draws progress on a terminal: every line fits the
// width it is drawn for, whatever the width, and several cables' rows stay
// one line each at the bottom, below the messages, from several threads and
// across a resize. What is written is played on a model terminal.
#include "cli/Console.h"
#include "cli/ProgressBoard.h"
#include "cli/ProgressDisplay.h"
#include "diag/TerminalColumns.h"
#include "tests/support/TerminalModel.h"

#include <QTest>
#include <QTranslator>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// What a ConsoleOutput writes, kept in memory and handed over piece by piece.
class MemoryStream {
public:
    MemoryStream() : stream(open_memstream(&buffer, &size)) {}
    ~MemoryStream() {
        std::fclose(stream);
        std::free(buffer);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* Stream() const { return stream; }
    // The bytes written since the last call.
    QByteArray Take() {
        std::fflush(stream);
        const QByteArray bytes(buffer + taken, static_cast<qsizetype>(size - taken));
        taken = size;
        return bytes;
    }

private:
    char* buffer = nullptr;
    std::size_t size = 0;
    std::size_t taken = 0;
    std::FILE* stream;
};

// The parts of a progress line, the one that goes last first.
struct LineParts {
    bool percent;
    bool wholeLabel;
    bool bar;
    bool bytes;
    bool timeLeft;

    QList<bool> InOrder() const { return {percent, wholeLabel, bar, bytes, timeLeft}; }
};

LineParts PartsOf(const QString& line, const QString& label, std::uint32_t percent) {
    const bool percentShown = line.contains(QStringLiteral("%1%").arg(percent));
    // No label has nothing to cut: it stands or falls with the percentage.
    return LineParts{percentShown, label.isEmpty() ? percentShown : line.startsWith(label + u' '), line.contains(u'['),
                     line.contains(QStringLiteral(" bytes")), line.contains(QStringLiteral(" left"))};
}

} // namespace

class TestCliProgress : public QObject {
    Q_OBJECT

private slots:
    // Every width from none to very wide: the line fits in columns - 1, and
    // the parts give way in their order (time left, byte counts, bar, label)
    // with the percentage last; a wider terminal never shows fewer of them.
    void everyLineFitsItsWidth_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("sent");
        QTest::addColumn<uint>("total");
        QTest::addColumn<int>("secondsLeft"); // -1: not known yet
        QTest::newRow("one cable") << QString() << 3456u << 13824u << 3;
        QTest::newRow("one cable, time not known") << QString() << 0u << 13824u << -1;
        QTest::newRow("a cable's row") << "ttyUSB0" << 3456u << 13824u << 3;
        QTest::newRow("padded label") << "ttyUSB0 " << 100u << 100u << 0;
        QTest::newRow("long label, huge counts")
            << "/dev/serial/by-id/usb-Link_Cable_0001-if00-port0" << 4000000000u << 4294967295u << 360000;
        QTest::newRow("nothing to send") << "COM3" << 0u << 0u << 0;
    }

    void everyLineFitsItsWidth() {
        QFETCH(QString, label);
        QFETCH(uint, sent);
        QFETCH(uint, total);
        QFETCH(int, secondsLeft);
        const auto left = secondsLeft < 0 ? std::nullopt : std::optional(std::chrono::seconds(secondsLeft));
        const std::uint32_t percent = ProgressBar::Percent(sent, total);
        qsizetype partsBefore = 0;
        for (int columns = 0; columns <= 200; ++columns) {
            const QString line = ProgressBar::FormatLine(sent, total, left, columns, label);
            const QString where = QStringLiteral("%1 columns: \"%2\"").arg(columns).arg(line);
            QVERIFY2(line.size() <= std::max(columns - 1, 0), qPrintable(where));
            const QList<bool> parts = PartsOf(line, label, percent).InOrder();
            const qsizetype shown = parts.indexOf(false) < 0 ? parts.size() : parts.indexOf(false);
            // Nothing shown after the first part that gave way.
            QVERIFY2(!parts.mid(shown).contains(true), qPrintable(where));
            QVERIFY2(shown >= partsBefore, qPrintable(where));
            partsBefore = shown;
            if (line.contains(u'[')) {
                const qsizetype bar = line.indexOf(u']') - line.indexOf(u'[') - 1;
                QVERIFY2(bar >= 3 && bar <= 40, qPrintable(where));
                // A bar squeezed below ten cells only once the counts are gone.
                QVERIFY2(bar >= 10 || !line.contains(QStringLiteral(" bytes")), qPrintable(where));
            }
        }
        // A wide terminal shows all of it.
        QCOMPARE(partsBefore, left ? 5 : 4);
    }

    // Under a language of wide characters (Chinese takes two terminal
    // columns a character) the line fits by the columns its texts take, not
    // by their count of characters.
    void wideCharactersTakeTwoColumns() {
        class WideTexts : public QTranslator {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char*, const char* source, const char*, int) const override {
                if (qstrcmp(source, "%1/%2 bytes") == 0) {
                    return QString::fromUtf8("\u5df2\u53d1 %1/%2 \u5b57\u8282");
                }
                if (qstrcmp(source, "%1 left") == 0) {
                    return QString::fromUtf8("\u5269\u4f59 %1");
                }
                return {};
            }
        } wide;
        QCoreApplication::installTranslator(&wide);
        const QString label = QString::fromUtf8("\u7aef\u53e3\u4e00");
        QString widest;
        for (int columns = 0; columns <= 120; ++columns) {
            const QString line = ProgressBar::FormatLine(3456, 13824, std::chrono::seconds(3), columns, label);
            QVERIFY2(DisplayColumns(line) <= std::max(columns - 1, 0),
                     qPrintable(QStringLiteral("%1 columns: \"%2\"").arg(columns).arg(line)));
            widest = line;
        }
        QCoreApplication::removeTranslator(&wide);
        QVERIFY2(widest.contains(QString::fromUtf8("\u5b57\u8282")) && widest.contains(QString::fromUtf8("\u5269\u4f59")),
                 qPrintable(widest));

        QCOMPARE(DisplayColumns(u"ttyUSB0"), 7);
        QCOMPARE(DisplayColumns(QString::fromUtf8("\u5b57\u8282 1%")), 7);
        // A wide character is cut whole, never half of it shown.
        QCOMPARE(FitToColumns(QString::fromUtf8("\u5b57\u8282abc"), 4), QString::fromUtf8("\u5b57"));
        QCOMPARE(FitToColumns(QString::fromUtf8("\u5b57\u8282abc"), 6), QString::fromUtf8("\u5b57\u8282a"));
    }

    // The widths a terminal commonly has, line by line.
    void linesAtCommonWidths_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("line");
        QTest::newRow("80") << 80 << "ttyUSB0 [########---------------------------]  25%  3456/13824 bytes  0:03 left";
        QTest::newRow("60") << 60 << "ttyUSB0 [###------------]  25%  3456/13824 bytes  0:03 left";
        QTest::newRow("50: no time") << 50 << "ttyUSB0 [####------------]  25%  3456/13824 bytes";
        QTest::newRow("41: no counts") << 41 << "ttyUSB0 [######-------------------]  25%";
        QTest::newRow("40") << 40 << "ttyUSB0 [######------------------]  25%";
        QTest::newRow("20: short bar") << 20 << "ttyUSB0 [#---]  25%";
        QTest::newRow("19: stub bar") << 19 << "ttyUSB0 [---]  25%";
        QTest::newRow("16: no bar") << 16 << "ttyUSB0 25%";
        QTest::newRow("10: label cut") << 10 << "ttyUS 25%";
        QTest::newRow("4: percent alone") << 4 << "25%";
        QTest::newRow("3: nothing") << 3 << "";
        QTest::newRow("1: nothing") << 1 << "";
    }

    void linesAtCommonWidths() {
        QFETCH(int, columns);
        QFETCH(QString, line);
        QCOMPARE(ProgressBar::FormatLine(3456, 13824, std::chrono::seconds(3), columns, "ttyUSB0"), line);
    }

    // The one cable's bar follows a resize: drawn long at 80 columns, then
    // at 40, where neither the line nor the blanks over the longer line
    // before it reach the last column. Erasing to the line's end also clears
    // the last column the narrowed terminal kept.
    void barFollowsAResize_data() {
        QTest::addColumn<bool>("erasesLineEnd");
        QTest::newRow("terminal erases to the line's end") << true;
        QTest::newRow("blanks over the line before") << false;
    }

    void barFollowsAResize() {
        QFETCH(bool, erasesLineEnd);
        MemoryStream terminal;
        ConsoleOutput output(terminal.Stream(), terminal.Stream());
        TerminalModel model(80);
        int columns = 80;
        ProgressBar bar(output, [&columns] { return columns; }, erasesLineEnd);
        bar.BytesAcknowledged(0, 13824);
        bar.BytesAcknowledged(3456, 13824);
        model.Feed(terminal.Take());
        QVERIFY(model.Screen().front().size() > 60);

        columns = 40;
        model.Resize(40);
        bar.BytesAcknowledged(6912, 13824);
        bar.CompletionText("ESC Firmware Save complete");
        model.Feed(terminal.Take());
        QCOMPARE(model.WrappedLines(), QStringList());
        QStringList screen = model.Screen();
        if (!erasesLineEnd) {
            // What the narrowed terminal kept in its last column stays.
            screen.front().truncate(39);
        }
        QCOMPARE(screen, QStringList({"[#######-------]  50%  6912/13824 bytes", "ESC Firmware Save complete", ""}));
    }

    // Without cursor moves (a pipe, a log, a dumb terminal) each cable's
    // states and percentages are lines of their own, after its label.
    void rowsWithoutCursorMovesAreLabelledLines() {
        MemoryStream terminal;
        ConsoleOutput output(terminal.Stream(), terminal.Stream());
        const std::unique_ptr<ProgressRows> rows = MakeProgressRows(output, false, [] { return 40; });
        const int first = rows->AddRow("ttyUSB0");
        const int second = rows->AddRow("ttyUSB1");
        rows->SetState(second, "identifying");
        const std::unique_ptr<ProgressDisplay> display = rows->RowDisplay(first);
        display->BytesAcknowledged(10, 100);
        display->StatusText(QString::fromUtf16(u"ESC Firmware Save \u2026. 45%"));
        display->CompletionText("ESC Firmware Save complete");
        output.Message("[ttyUSB1] The ESC did not answer after the write.");
        rows->Close();
        QCOMPARE(QString::fromUtf8(terminal.Take()),
                 QString::fromUtf16(u"[ttyUSB1] identifying\n"
                                    u"[ttyUSB0] ESC Firmware Save \u2026. 45%\n"
                                    u"[ttyUSB0] ESC Firmware Save complete\n"
                                    u"[ttyUSB1] The ESC did not answer after the write.\n"));
    }

    // Three cables' rows, two of them written from threads of their own with
    // messages between the packets, and the terminal narrowed from 80 to 40
    // columns half-way: the messages stand above, one line per cable below
    // with its latest state, and no line ever wrapped.
    void boardKeepsOneLinePerCableBelowTheMessages() {
        MemoryStream terminal;
        ConsoleOutput output(terminal.Stream(), terminal.Stream());
        TerminalModel model(80);
        std::atomic<int> columns{80};
        constexpr std::uint32_t Total = 13824;
        constexpr std::uint32_t Packet = 48;
        const auto started = std::chrono::steady_clock::now();

        output.Message("Writing on 3 cables.");
        ProgressBoard board(output, [&columns] { return columns.load(); });
        const QStringList labels{"ttyUSB0", "ttyUSB1", "ttyUSB10"};
        for (const QString& label : labels) {
            board.AddRow(label);
        }
        board.SetState(2, "waiting for the next device");
        QStringList messages[2];
        // One cable's worker: its packets from one count to the next, a
        // message every 40 packets.
        const auto write = [&](int row, std::uint32_t from, std::uint32_t to) {
            const std::unique_ptr<ProgressDisplay> display = board.RowDisplay(row);
            for (std::uint32_t sent = from; sent <= to; sent += Packet) {
                display->BytesAcknowledged(sent, Total);
                if (sent % (40 * Packet) == 0) {
                    messages[row].append(QStringLiteral("[%1] %2 bytes").arg(labels[row]).arg(sent));
                    output.Message(messages[row].back());
                }
            }
        };
        const auto writeBoth = [&](std::uint32_t from, std::uint32_t to) {
            std::thread first(write, 0, from, to);
            std::thread second(write, 1, from, to);
            first.join();
            second.join();
        };

        board.SetState(0, "identifying");
        board.SetState(1, "identifying");
        writeBoth(0, Total / 2);
        QByteArray written = terminal.Take();
        model.Feed(written);
        QStringList screen = model.Screen();
        QCOMPARE(screen.back(), QString()); // the cursor waits below the rows
        QVERIFY2(screen.at(screen.size() - 4).startsWith("ttyUSB0  ["), qPrintable(screen.join('\n')));
        QVERIFY(screen.at(screen.size() - 4).contains(" 50%  6912/13824 bytes"));
        QVERIFY(screen.at(screen.size() - 3).startsWith("ttyUSB1  ["));
        QVERIFY(screen.at(screen.size() - 3).contains(" 50%  6912/13824 bytes"));
        QCOMPARE(screen.at(screen.size() - 2), "ttyUSB10 waiting for the next device");

        columns = 40;
        model.Resize(40);
        const auto finish = [&](int row, const QString& state) {
            write(row, Total / 2 + Packet, Total);
            board.RowDisplay(row)->CompletionText("ESC Firmware Save complete");
            messages[row].append(QStringLiteral("[%1] The ESC did not answer.").arg(labels[row]));
            output.Message(messages[row].back());
            board.SetState(row, state);
        };
        std::thread first(finish, 0, "written: DemoEsc45A_V1_1 (1 so far)");
        std::thread second(finish, 1, "not answering");
        first.join();
        second.join();
        board.Close();
        output.Message("Done.");
        const QByteArray afterResize = terminal.Take();
        model.Feed(afterResize);
        written += afterResize;

        QCOMPARE(model.UnknownSequences(), QStringList());
        QCOMPARE(model.WrappedLines(), QStringList());
        screen = model.Screen();
        const QStringList rows{QStringLiteral("ttyUSB0  written: DemoEsc45A_V1_1 (1 so far)").left(39),
                               "ttyUSB1  not answering", "ttyUSB10 waiting for the next device"};
        QCOMPARE(screen.mid(screen.size() - 5), rows + QStringList({"Done.", ""}));
        // Above the rows: every message once, each cable's in its order, and
        // nothing left of any drawing.
        const QStringList above = screen.mid(0, screen.size() - 5);
        QCOMPARE(above.size(), 1 + messages[0].size() + messages[1].size());
        QCOMPARE(above.front(), "Writing on 3 cables.");
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(above.filter(QStringLiteral("[%1]").arg(labels[row])), messages[row]);
        }

        // Drawn at each new percent and at each state, plus ten times a
        // second: far fewer drawings than packets.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        const qsizetype drawings = written.count("ttyUSB10");
        const qsizetype bound = 2 * 101 + 10 + messages[0].size() + messages[1].size() + elapsed.count() / 100 + 10;
        QVERIFY2(drawings <= bound, qPrintable(QStringLiteral("%1 drawings, at most %2").arg(drawings).arg(bound)));
    }
};

QTEST_GUILESS_MAIN(TestCliProgress)
#include "test_progress.moc"
