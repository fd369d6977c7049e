// Ctrl-C reaching the Windows watch of the requests to end the program, run under Wine
// on a console (scripts/test-windows-app.sh starts it on a pseudo-terminal,
// which Wine turns into one). Each step is printed, and "passed" at the end
// when every step held.
//
// Ctrl-Break is not checked: Wine does not deliver it to a console's
// processes through GenerateConsoleCtrlEvent.
#include "session/StopRequests.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<int> requests{0};
std::atomic<int> lastRequest{-1};

bool WaitForRequests(int count) {
    for (int waited = 0; waited < 2000 && requests < count; waited += 10) {
        Sleep(10);
    }
    return requests >= count;
}

bool Step(bool held, const char* what) {
    std::printf("%s: %s\n", held ? "ok" : "FAILED", what);
    std::fflush(stdout);
    return held;
}

} // namespace

int main() {
    bool allHeld = true;
    {
        StopRequests watch;
        // Before Start a press must neither end the program nor be lost.
        allHeld &= Step(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != FALSE, "Ctrl-C sent on the console");
        Sleep(300);
        allHeld &= Step(requests == 0, "a press before Start waits and the program runs on");
        watch.Start([](StopRequest request) {
            lastRequest = static_cast<int>(request);
            ++requests;
        });
        allHeld &= Step(WaitForRequests(1) && lastRequest == static_cast<int>(StopRequest::Interrupt),
                        "after Start the waiting press arrives as an interrupt");
        GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
        allHeld &= Step(WaitForRequests(2) && lastRequest == static_cast<int>(StopRequest::Interrupt),
                        "a second press arrives as the next interrupt");
        watch.Stop();
        GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
        Sleep(300);
        allHeld &= Step(requests == 2, "after Stop a press reaches no callback and the program runs on");
    }
    // A process that Ctrl-C ended may still leave Wine with status 0: the
    // script looks for this line.
    if (allHeld) {
        std::printf("passed\n");
    }
    return allHeld ? 0 : 1;
}
