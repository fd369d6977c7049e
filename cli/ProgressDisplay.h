#pragma once

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class ConsoleOutput;

// Shows an update's progress. The update gives its status texts (the
// window's percentages), its completion text and its byte counts; each
// display shows what suits where it writes to.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void StatusText(const QString& text) = 0;
    virtual void CompletionText(const QString& text) = 0;
    virtual void BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) = 0;
};

// For a script or a log: each status text as a line of its own, so one line
// per percent. With a label (several cables written at once) every line
// starts with it: "[ttyUSB0] ESC Firmware Save …. 45%".
class PercentLines : public ProgressDisplay {
public:
    explicit PercentLines(ConsoleOutput& output, QString label = {}) : output(output), label(std::move(label)) {}
    void StatusText(const QString& text) override;
    void CompletionText(const QString& text) override;
    void BytesAcknowledged(std::uint32_t, std::uint32_t) override {}

private:
    QString Labelled(const QString& text) const;

    ConsoleOutput& output;
    QString label;
};

// The pace of one transfer, measured from its first acknowledged packet on,
// so that the handshake and the erase before it do not count.
class TransferPace {
public:
    using Clock = std::chrono::steady_clock;

    // The time left after sentBytes of totalBytes were acknowledged at now.
    std::optional<std::chrono::seconds> Acknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes,
                                                     Clock::time_point now);
    // The time left at the pace since the first acknowledged packet: nothing
    // until that pace is known.
    static std::optional<std::chrono::seconds> TimeLeft(std::uint32_t firstBytes, Clock::duration sinceFirst,
                                                        std::uint32_t sentBytes, std::uint32_t totalBytes);

private:
    std::optional<Clock::time_point> firstAt;
    std::uint32_t firstBytes = 0;
};

// For a terminal: one line redrawn in place with a bar, the percentage, the
// bytes and the time left, fitted to the terminal's width at each redraw so
// that a resized terminal never wraps it.
class ProgressBar : public ProgressDisplay {
    Q_DECLARE_TR_FUNCTIONS(ProgressBar)

public:
    using Clock = TransferPace::Clock;
    static constexpr std::chrono::milliseconds RedrawInterval{100};

    // columns tells the terminal's width at the moment it is asked. A
    // terminal that erases to the line's end (Console::CursorMovesWork) gets
    // that after each line, else blanks go over a longer line before.
    ProgressBar(ConsoleOutput& output, std::function<int()> columns, bool erasesLineEnd)
        : output(output), columns(std::move(columns)), erasesLineEnd(erasesLineEnd) {}
    // The percentages are drawn from the byte counts: their texts are left out.
    void StatusText(const QString&) override {}
    // Closes the bar's line.
    void CompletionText(const QString& text) override;
    void BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) override;

    // The line for sentBytes of totalBytes, after the label when there is
    // one, at most columns - 1 characters long: a text that reaches the last
    // column makes some terminals wrap. The time left is left out while it
    // is not known. When the width runs short the parts go in this order:
    // the time left, the byte counts, the bar's width down to a stub, the
    // bar, the label's end; the percentage goes last.
    static QString FormatLine(std::uint32_t sentBytes, std::uint32_t totalBytes,
                              std::optional<std::chrono::seconds> timeLeft, int columns, const QString& label = {});
    static std::optional<std::chrono::seconds> TimeLeft(std::uint32_t firstBytes, Clock::duration sinceFirst,
                                                        std::uint32_t sentBytes, std::uint32_t totalBytes) {
        return TransferPace::TimeLeft(firstBytes, sinceFirst, sentBytes, totalBytes);
    }
    // The percentage shown for sentBytes of totalBytes, rounded down as the
    // window's status line counts.
    static std::uint32_t Percent(std::uint32_t sentBytes, std::uint32_t totalBytes);

private:
    ConsoleOutput& output;
    std::function<int()> columns;
    const bool erasesLineEnd;
    TransferPace pace;
    std::optional<Clock::time_point> drawnAt;
    std::uint32_t drawnPercent = 0;
    qsizetype lastLength = 0;
};

// The longest text of at most columns - 1 terminal columns that begins text: what
// a line may hold without the terminal wrapping it.
QString FitToColumns(const QString& text, int columns);
