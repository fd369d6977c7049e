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

// A console shows bytes in its own code page (437 or 850 in most places), so
// the UTF-8 the program writes would show as mojibake; the console's own
// pages come back when the program ends, as the next program expects them.
TerminalEncoding::TerminalEncoding() : previousOutputPage(GetConsoleOutputCP()), previousInputPage(GetConsoleCP()) {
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
}
