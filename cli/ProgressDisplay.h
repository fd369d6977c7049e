#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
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
// per percent.
class PercentLines : public ProgressDisplay {
public:
    explicit PercentLines(ConsoleOutput& output) : output(output) {}
    void StatusText(const QString& text) override;
    void CompletionText(const QString& text) override;
    void BytesAcknowledged(std::uint32_t, std::uint32_t) override {}

private:
    ConsoleOutput& output;
};

// For a terminal: one line redrawn in place with a bar, the percentage, the
// bytes and the time left.
class ProgressBar : public ProgressDisplay {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds RedrawInterval{100};

    ProgressBar(ConsoleOutput& output, int columns) : output(output), columns(columns) {}
    // The percentages are drawn from the byte counts: their texts are left out.
    void StatusText(const QString&) override {}
    // Closes the bar's line.
    void CompletionText(const QString& text) override;
    void BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) override;

    // The line for sentBytes of totalBytes, at most columns wide; the time
    // left is left out while it is not known.
    static QString FormatLine(std::uint32_t sentBytes, std::uint32_t totalBytes,
                              std::optional<std::chrono::seconds> timeLeft, int columns);
    // The time left at the pace since the first acknowledged packet: nothing
    // until that pace is known.
    static std::optional<std::chrono::seconds> TimeLeft(std::uint32_t firstBytes, Clock::duration sinceFirst,
                                                        std::uint32_t sentBytes, std::uint32_t totalBytes);

private:
    ConsoleOutput& output;
    int columns;
    std::optional<Clock::time_point> firstAt;
    std::uint32_t firstBytes = 0;
    std::optional<Clock::time_point> drawnAt;
    std::uint32_t drawnPercent = 0;
    qsizetype lastLength = 0;
};
