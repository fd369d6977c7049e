#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>

// What the program needs of the terminal it runs in. One file per system
// gives it (ConsolePosix.cpp, ConsoleWin32.cpp).
namespace Console {
bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();
// The terminal's width in columns; 80 when it cannot be told. Asked again
// at each redraw, as the user may resize the terminal at any time.
int Columns();
// True when standard error is a terminal that moves its cursor up and down
// and erases lines on the ANSI sequences, as a block of progress lines kept
// at the bottom needs. On Windows this switches the console to those
// sequences; where it cannot, the caller writes plain lines instead.
bool CursorMovesWork();
// False when a write to stream would wait: a terminal stopped with Ctrl-S, a
// pipe whose reader has stopped reading. Progress is dropped then rather
// than hold up a transfer; where the system cannot tell, true.
bool TakesOutputNow(std::FILE* stream);
} // namespace Console

// While it lives, the terminal shows the UTF-8 the program writes as text and
// hands typed answers over in UTF-8; afterwards the terminal's own settings
// are back, also the mode that Console::CursorMovesWork may have changed. Made in main before anything is written. A POSIX terminal already
// works in the locale's encoding, so there it does nothing.
class TerminalEncoding {
public:
    TerminalEncoding();
    ~TerminalEncoding();
    TerminalEncoding(const TerminalEncoding&) = delete;
    TerminalEncoding& operator=(const TerminalEncoding&) = delete;

private:
    // The console's code pages before; 0 where there is no console.
    unsigned previousOutputPage = 0;
    unsigned previousInputPage = 0;
    // The standard error console's mode before; nothing where there is none.
    std::optional<unsigned long> previousErrorMode;
};

// What a block of lines at the bottom of the terminal shows, made for a
// width: each line at most columns - 1 characters, so that none wraps.
struct BlockFrame {
    int columns = 80;
    QStringList lines;
};

// Where everything the program says goes: results to standard output,
// messages and progress to standard error. Safe from any thread; once muted
// (the process is ending) nothing more is written.
class ConsoleOutput {
public:
    ConsoleOutput(std::FILE* results, std::FILE* messages) : results(results), messages(messages) {}

    void Result(const QString& line);
    void Message(const QString& line);
    // How a redrawn line meets what a longer line before left to its right.
    enum class LineRest {
        // Left: the caller wrote blanks over it.
        Kept,
        // Erased to the line's end (ESC[K), as a terminal for which
        // Console::CursorMovesWork() holds does; also the last column, which
        // blanks may not reach without wrapping.
        Erased,
    };
    // Redraws the open progress line on a terminal (carriage return, no line
    // break); the next message or result starts on a line of its own.
    // Progress never waits for the terminal: while it takes nothing, the
    // drawing is dropped and the next one shows the state then.
    void ProgressLine(const QString& text, LineRest rest = LineRest::Kept);
    // A progress line of its own, as a script reads it; always written.
    void ProgressText(const QString& line);
    // The same for a line that a later one makes stale (a percentage):
    // dropped while the terminal or pipe takes nothing.
    void PassingProgressText(const QString& line);
    // Writes a question without a line break and reads the answer line from
    // standard input; nothing at the end of the input.
    std::optional<QString> Ask(const QString& question);
    void Mute();

    // Keeps a block of lines at the bottom of the terminal that standard
    // error writes to (one line per cable while several are written), drawn
    // in place over its last drawing. Messages and results go above it and
    // it is drawn again below them. frame is asked for the lines at each
    // drawing, from whichever thread writes, under this output's lock: it
    // must not call this output. The cursor moves need a terminal for which
    // Console::CursorMovesWork() holds. While the terminal takes nothing, the
    // drawing waits for the next message or block.
    void ShowBlock(std::function<BlockFrame()> frame);
    // The block stays on the terminal as last drawn and what follows is
    // written below it.
    void EndBlock();

private:
    void EndProgressLine();
    // Clears the block from the terminal; the cursor is left where its first
    // line was.
    void EraseBlock();
    void DrawBlock();
    void Write(std::FILE* stream, const QString& text);

    std::mutex lock;
    std::FILE* results;
    std::FILE* messages;
    bool progressLineOpen = false;
    bool muted = false;
    // The cursor waits at the start of the line below the block, so that a
    // drawing starts blockLines lines up and never needs the last column.
    std::function<BlockFrame()> block;
    int blockLines = 0;
    int blockColumns = 0;
};
