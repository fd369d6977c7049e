#pragma once

#include <QString>

#include <cstdio>
#include <mutex>
#include <optional>

// What the program needs of the terminal it runs in. One file per system
// gives it (ConsolePosix.cpp, ConsoleWin32.cpp).
namespace Console {
bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();
// The terminal's width in columns; 80 when it cannot be told.
int Columns();
} // namespace Console

// While it lives, the terminal shows the UTF-8 the program writes as text and
// hands typed answers over in UTF-8; afterwards the terminal's own setting is
// back. Made in main before anything is written. A POSIX terminal already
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
};

// Where everything the program says goes: results to standard output,
// messages and progress to standard error. Safe from any thread; once muted
// (the process is ending) nothing more is written.
class ConsoleOutput {
public:
    ConsoleOutput(std::FILE* results, std::FILE* messages) : results(results), messages(messages) {}

    void Result(const QString& line);
    void Message(const QString& line);
    // Redraws the open progress line on a terminal (carriage return, no line
    // break); the next message or result starts on a line of its own.
    void ProgressLine(const QString& text);
    // A progress line of its own, as a script reads it.
    void ProgressText(const QString& line);
    // Writes a question without a line break and reads the answer line from
    // standard input; nothing at the end of the input.
    std::optional<QString> Ask(const QString& question);
    void Mute();

private:
    void EndProgressLine();
    void Write(std::FILE* stream, const QString& text);

    std::mutex lock;
    std::FILE* results;
    std::FILE* messages;
    bool progressLineOpen = false;
    bool muted = false;
};
