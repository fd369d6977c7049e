#include "cli/Console.h"

#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

bool Console::StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

bool Console::StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

int Console::Columns() {
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

bool Console::CursorMovesWork() {
    // A terminal that says it is "dumb" (an editor's shell buffer) would show
    // the sequences as text.
    const char* type = std::getenv("TERM");
    return StandardErrorIsTerminal() && type != nullptr && *type != '\0' && std::strcmp(type, "dumb") != 0;
}

bool Console::TakesOutputNow(std::FILE* stream) {
    // A stream in memory has no descriptor and never waits.
    const int descriptor = ::fileno(stream);
    if (descriptor < 0) {
        return true;
    }
    pollfd writable{descriptor, POLLOUT, 0};
    const int ready = ::poll(&writable, 1, 0);
    // An error is no reason to drop anything: the write says what it is.
    return ready != 0 && (ready < 0 || (writable.revents & (POLLOUT | POLLERR | POLLHUP | POLLNVAL)) != 0);
}

TerminalEncoding::TerminalEncoding() = default;

TerminalEncoding::~TerminalEncoding() = default;
