#include "cli/ProgressDisplay.h"

#include "cli/Console.h"
#include "diag/TerminalColumns.h"

#include <QList>

#include <algorithm>

namespace {
// The bar takes what the other parts leave, between these widths; below the
// narrowest the time left and then the byte counts give way to it.
constexpr qsizetype WidestBar = 40;
constexpr qsizetype NarrowestBar = 10;
// With only the percentage beside it, a bar still tells something down to
// this width.
constexpr qsizetype StubBar = 3;

QString Duration(std::chrono::seconds time) {
    const auto total = time.count();
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

// What a terminal line may hold: the last column makes some terminals wrap.
qsizetype Room(int columns) { return std::max(columns - 1, 0); }

QString Bar(qsizetype width, std::uint32_t shown, std::uint32_t total) {
    const auto cells = static_cast<std::uint64_t>(width);
    const auto filled = static_cast<qsizetype>(total == 0 ? cells : std::uint64_t{shown} * cells / total);
    return u'[' + QString(filled, u'#') + QString(width - filled, u'-') + u']';
}
} // namespace

QString FitToColumns(const QString& text, int columns) {
    const qsizetype room = Room(columns);
    if (DisplayColumns(text) <= room) {
        return text;
    }
    // Cut whole characters, a wide one only where both its columns fit.
    QString fitted;
    qsizetype used = 0;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const qsizetype width = DisplayColumns(character);
        if (used + width > room) {
            break;
        }
        fitted += character;
        used += width;
    }
    return fitted;
}

QString PercentLines::Labelled(const QString& text) const {
    return label.isEmpty() ? text : QStringLiteral("[%1] %2").arg(label, text);
}

// The status texts are the percentages and what stands between them; a
// reader that falls behind misses some, never the completion.
void PercentLines::StatusText(const QString& text) { output.PassingProgressText(Labelled(text)); }

void PercentLines::CompletionText(const QString& text) { output.ProgressText(Labelled(text)); }

std::optional<std::chrono::seconds> TransferPace::Acknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes,
                                                               Clock::time_point now) {
    if (!firstAt) {
        firstAt = now;
        firstBytes = sentBytes;
    }
    return TimeLeft(firstBytes, now - *firstAt, sentBytes, totalBytes);
}

std::optional<std::chrono::seconds> TransferPace::TimeLeft(std::uint32_t firstBytes, Clock::duration sinceFirst,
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

void ProgressBar::CompletionText(const QString& text) { output.ProgressText(text); }

void ProgressBar::BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) {
    const Clock::time_point now = Clock::now();
    const std::optional<std::chrono::seconds> timeLeft = pace.Acknowledged(sentBytes, totalBytes, now);
    // Packets come every few milliseconds; a terminal redrawn ten times a
    // second, and at each new percent, shows all there is to see.
    const std::uint32_t percent = Percent(sentBytes, totalBytes);
    if (drawnAt && now - *drawnAt < RedrawInterval && percent == drawnPercent) {
        return;
    }
    // Asked at each redraw: the user may have resized the terminal.
    const int width = columns();
    QString line = FormatLine(sentBytes, totalBytes, timeLeft, width);
    const qsizetype drawnLength = DisplayColumns(line);
    // Blanks over whatever a longer line before left on the terminal, but
    // never past the width: blanks that wrap would push the line down. A
    // terminal narrowed since keeps a character in its last column, which
    // only erasing reaches.
    const qsizetype blanks = std::min(lastLength, Room(width)) - drawnLength;
    if (!erasesLineEnd && blanks > 0) {
        line += QString(blanks, u' ');
    }
    lastLength = drawnLength;
    drawnAt = now;
    drawnPercent = percent;
    output.ProgressLine(line, erasesLineEnd ? ConsoleOutput::LineRest::Erased : ConsoleOutput::LineRest::Kept);
}

std::uint32_t ProgressBar::Percent(std::uint32_t sentBytes, std::uint32_t totalBytes) {
    const std::uint32_t shown = std::min(sentBytes, totalBytes);
    return totalBytes == 0 ? 100u : static_cast<std::uint32_t>(std::uint64_t{shown} * 100 / totalBytes);
}

QString ProgressBar::FormatLine(std::uint32_t sentBytes, std::uint32_t totalBytes,
                                std::optional<std::chrono::seconds> timeLeft, int columns, const QString& label) {
    const qsizetype room = Room(columns);
    const std::uint32_t shown = std::min(sentBytes, totalBytes);
    const std::uint32_t percent = Percent(shown, totalBytes);
    const QString lead = label.isEmpty() ? QString() : label + u' ';
    const QString percentText = QStringLiteral(" %1%").arg(percent, 3);
    // The parts after the percentage are set off by two blanks; the line is
    // cut to the terminal's width from what the texts come to.
    //: Beside the progress bar: %1 bytes sent of %2. Keep it short: the line fits the terminal's width.
    const QString bytes = QStringLiteral("  ") + tr("%1/%2 bytes").arg(shown).arg(totalBytes);
    //: Beside the progress bar: the time the transfer still takes, %1 as minutes:seconds. Keep it short.
    const QString time = timeLeft ? QStringLiteral("  ") + tr("%1 left").arg(Duration(*timeLeft)) : QString();

    // The bar as wide as the room left beside the other parts allows.
    const auto withBar = [&](const QString& tail, qsizetype narrowest) -> std::optional<QString> {
        const qsizetype width = std::min(
            WidestBar, room - DisplayColumns(lead) - 2 - DisplayColumns(percentText) - DisplayColumns(tail));
        if (width < narrowest) {
            return std::nullopt;
        }
        return lead + Bar(width, shown, totalBytes) + percentText + tail;
    };
    for (const QString& tail : {bytes + time, bytes, QString()}) {
        if (std::optional<QString> line = withBar(tail, NarrowestBar)) {
            return *line;
        }
    }
    if (std::optional<QString> line = withBar(QString(), StubBar)) {
        return *line;
    }

    // No bar: what the percentage leaves of the label, then the percentage.
    const QString percentAlone = QString::number(percent) + u'%';
    if (percentAlone.size() > room) {
        return {};
    }
    const qsizetype labelRoom = std::max<qsizetype>(room - percentAlone.size() - 1, 0);
    const QString cutLabel = FitToColumns(label, static_cast<int>(labelRoom + 1)).trimmed();
    return cutLabel.isEmpty() ? percentAlone : cutLabel + u' ' + percentAlone;
}
