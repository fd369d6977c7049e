/*
 * Sends results to standard output and messages, progress and questions to standard error, all
 * under one mutex so that threads do not interleave. Every whole line is written the same way: an
 * open progress line is first ended with a line break, the block at the bottom is erased, the line
 * is written, and the block is drawn again below it. The shared state is whether a progress line
 * is open, how many lines and columns the block last took, and whether output is muted. Once
 * muted, Write drops everything.
 */
#include "cli/Console.h"

#include <iostream>
#include <string>

namespace {
// The ANSI sequences a block of lines is drawn with.
QString CursorUp(int lines) { return QStringLiteral("\x1b[%1A").arg(lines); }
constexpr QLatin1String EraseToLineEnd("\x1b[K");
constexpr QLatin1String EraseToScreenEnd("\x1b[J");
} // namespace

void ConsoleOutput::Result(const QString& line) {
    std::lock_guard guard(lock);
    // Ending the progress line and erasing the block first puts the result where the block's first
    // line was, and DrawBlock then puts the block back under it.
    EndProgressLine();
    EraseBlock();
    Write(results, line + u'\n');
    DrawBlock();
}

void ConsoleOutput::Message(const QString& line) {
    std::lock_guard guard(lock);
    EndProgressLine();
    EraseBlock();
    Write(messages, line + u'\n');
    DrawBlock();
}

void ConsoleOutput::ProgressLine(const QString& text, LineRest rest) {
    std::lock_guard guard(lock);
    // While the terminal or pipe takes nothing, the drawing is dropped, and a later call shows the
    // state as it is then.
    if (!Console::TakesOutputNow(messages)) {
        return;
    }
    Write(messages, u'\r' + text + (rest == LineRest::Erased ? EraseToLineEnd : QLatin1String()));
    // After Mute, Write wrote nothing, so no line is left open to be ended later.
    progressLineOpen = !muted;
}

void ConsoleOutput::ProgressText(const QString& line) {
    std::lock_guard guard(lock);
    EndProgressLine();
    EraseBlock();
    Write(messages, line + u'\n');
    DrawBlock();
}

void ConsoleOutput::PassingProgressText(const QString& line) {
    std::lock_guard guard(lock);
    if (!Console::TakesOutputNow(messages)) {
        return;
    }
    EndProgressLine();
    EraseBlock();
    Write(messages, line + u'\n');
    DrawBlock();
}

std::optional<QString> ConsoleOutput::Ask(const QString& question) {
    {
        std::lock_guard guard(lock);
        EndProgressLine();
        // The answer is typed after the question; the block comes back below
        // it with the next drawing.
        EraseBlock();
        Write(messages, question);
    }
    // The lock is let go before the answer is read, so other threads keep writing while the user
    // types.
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(answer.c_str());
}

void ConsoleOutput::Mute() {
    std::lock_guard guard(lock);
    EndProgressLine();
    muted = true;
}

void ConsoleOutput::ShowBlock(std::function<BlockFrame()> frame) {
    std::lock_guard guard(lock);
    block = std::move(frame);
    // The frame is kept even when nothing is drawn now, so the next message or block draws it.
    if (!Console::TakesOutputNow(messages)) {
        return;
    }
    EndProgressLine();
    DrawBlock();
}

void ConsoleOutput::EndBlock() {
    std::lock_guard guard(lock);
    block = nullptr;
    // Setting blockLines to 0 without erasing leaves the last drawing on screen, and the next
    // EraseBlock does nothing.
    blockLines = 0;
}

void ConsoleOutput::EndProgressLine() {
    if (progressLineOpen) {
        progressLineOpen = false;
        Write(messages, QStringLiteral("\n"));
    }
}

void ConsoleOutput::EraseBlock() {
    if (blockLines > 0) {
        // With a block of 3 lines and the cursor on the line below it, this goes to column 0,
        // moves up 3 lines and erases everything from there down.
        Write(messages, u'\r' + CursorUp(blockLines) + EraseToScreenEnd);
        blockLines = 0;
    }
}

void ConsoleOutput::DrawBlock() {
    if (!block || muted) {
        return;
    }
    const BlockFrame frame = block();
    QString text;
    // A block already on screen is drawn over in place, starting from its first line.
    if (blockLines > 0) {
        text += u'\r' + CursorUp(blockLines);
        // Lines drawn for another width may have been cut or wrapped by the
        // terminal, and a shorter block leaves lines below: all of it goes.
        if (frame.columns != blockColumns || frame.lines.size() < blockLines) {
            text += EraseToScreenEnd;
        }
    }
    for (const QString& line : frame.lines) {
        // Erasing to the line's end clears whatever a longer line drawn before left to the right.
        text += line + EraseToLineEnd + u'\n';
    }
    Write(messages, text);
    blockLines = static_cast<int>(frame.lines.size());
    blockColumns = frame.columns;
}

void ConsoleOutput::Write(std::FILE* stream, const QString& text) {
    if (muted) {
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    // The stream is flushed at once so that a progress line shows without waiting for a buffer to
    // fill.
    std::fflush(stream);
}
