#include "cli/ProgressDisplay.h"

#include "cli/Console.h"

#include <algorithm>

namespace {
constexpr int WidestBar = 40;
constexpr int NarrowestBar = 10;

QString Duration(std::chrono::seconds time) {
    const auto total = time.count();
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

void PercentLines::StatusText(const QString& text) { output.ProgressText(text); }

void PercentLines::CompletionText(const QString& text) { output.ProgressText(text); }

void ProgressBar::CompletionText(const QString& text) { output.ProgressText(text); }

void ProgressBar::BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) {
    const Clock::time_point now = Clock::now();
    if (!firstAt) {
        firstAt = now;
        firstBytes = sentBytes;
    }
    // Packets come every few milliseconds; a terminal redrawn ten times a
    // second, and at each new percent, shows all there is to see.
    const auto percent = totalBytes == 0 ? 100u : static_cast<std::uint32_t>(std::uint64_t{sentBytes} * 100 / totalBytes);
    if (drawnAt && now - *drawnAt < RedrawInterval && percent == drawnPercent) {
        return;
    }
    QString line = FormatLine(sentBytes, totalBytes, TimeLeft(firstBytes, now - *firstAt, sentBytes, totalBytes),
                              columns);
    const qsizetype drawnLength = line.size();
    // Blanks over whatever a longer line before left on the terminal.
    if (line.size() < lastLength) {
        line += QString(lastLength - line.size(), u' ');
    }
    lastLength = drawnLength;
    drawnAt = now;
    drawnPercent = percent;
    output.ProgressLine(line);
}

QString ProgressBar::FormatLine(std::uint32_t sentBytes, std::uint32_t totalBytes,
                                std::optional<std::chrono::seconds> timeLeft, int columns) {
    const std::uint32_t shown = std::min(sentBytes, totalBytes);
    // Rounded down, as the window's status line counts.
    const auto percent = totalBytes == 0 ? 100u : static_cast<std::uint32_t>(std::uint64_t{shown} * 100 / totalBytes);
    QString tail = QStringLiteral(" %1%  %2/%3 bytes").arg(percent, 3).arg(shown).arg(totalBytes);
    if (timeLeft) {
        tail += QStringLiteral("  %1 left").arg(Duration(*timeLeft));
    }
    const int barWidth = std::clamp(columns - 3 - static_cast<int>(tail.size()), NarrowestBar, WidestBar);
    // Clamped to at least NarrowestBar, so never negative.
    const auto width = static_cast<std::uint64_t>(barWidth);
    const auto filled = static_cast<int>(totalBytes == 0 ? width : std::uint64_t{shown} * width / totalBytes);
    return u'[' + QString(filled, u'#') + QString(barWidth - filled, u'-') + u']' + tail;
}

std::optional<std::chrono::seconds> ProgressBar::TimeLeft(std::uint32_t firstBytes, Clock::duration sinceFirst,
                                                          std::uint32_t sentBytes, std::uint32_t totalBytes) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(sinceFirst);
    if (sentBytes <= firstBytes || elapsed.count() <= 0 || sentBytes >= totalBytes) {
        return sentBytes >= totalBytes ? std::optional(std::chrono::seconds(0)) : std::nullopt;
    }
    const std::uint64_t left = totalBytes - sentBytes;
    const std::uint64_t paced = sentBytes - firstBytes;
    // Rounded up: "0:00 left" only at the end.
    const std::uint64_t milliseconds = (left * static_cast<std::uint64_t>(elapsed.count()) + paced - 1) / paced;
    return std::chrono::seconds((milliseconds + 999) / 1000);
}
