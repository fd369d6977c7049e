#include "cli/Console.h"

#include <windows.h>

#include <cstdio>

namespace {

// A console handle answers GetConsoleMode; a file or a pipe does not.
bool IsConsole(DWORD standardHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != FALSE;
}

} // namespace

bool Console::StandardInputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }

bool Console::StandardErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

// A console or pipe that stops taking output is not told apart here: the
// write waits as before.
bool Console::TakesOutputNow(std::FILE*) { return true; }

int Console::Columns() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info) != FALSE) {
        const int columns = info.srWindow.Right - info.srWindow.Left + 1;
        if (columns > 0) {
            return columns;
        }
    }
    return 80;
}

bool Console::CursorMovesWork() {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(error, &mode) == FALSE) {
        return false;
    }
    if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
        return true;
    }
    // A console before Windows 10 refuses the mode and would show the
    // sequences as text.
    return SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != FALSE;
}

// A console shows bytes in its own code page (437 or 850 in most places), so
// the UTF-8 the program writes would show as mojibake; the console's own
// pages come back when the program ends, as the next program expects them.
TerminalEncoding::TerminalEncoding() : previousOutputPage(GetConsoleOutputCP()), previousInputPage(GetConsoleCP()) {
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != FALSE) {
        previousErrorMode = mode;
    }
    if (previousOutputPage != 0) {
        SetConsoleOutputCP(CP_UTF8);
    }
    if (previousInputPage != 0) {
        SetConsoleCP(CP_UTF8);
    }
}

TerminalEncoding::~TerminalEncoding() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (previousOutputPage != 0) {
        SetConsoleOutputCP(previousOutputPage);
    }
    if (previousInputPage != 0) {
        SetConsoleCP(previousInputPage);
    }
    // Console::CursorMovesWork may have switched the console to the ANSI
    // sequences; the next program gets the console as it was.
    if (previousErrorMode) {
        SetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), *previousErrorMode);
    }
}
