#pragma once

#include "cli/ExitCodes.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

class ConsoleOutput;

// Decides what a Ctrl-C press and a request to end the program do. While the
// device's flash is not being written the program ends at once. Once the
// protocol is about to change the flash, a first press only warns that the
// device would be left half-written, and a second press within
// SecondPressWindow ends it; a request from the system (logout, shutdown, a
// closed terminal) lets the transfer finish and ends the program after it.
class TransferGuard {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds SecondPressWindow{3};

    // endProcess ends the program with the code; in the program it does not
    // return. now reads the clock (a test's own clock in tests).
    TransferGuard(ConsoleOutput& output, std::function<void(ExitCode)> endProcess,
                  std::function<Clock::time_point()> now = Clock::now);

    // From the update, before its first step that changes the flash. Waits
    // while a press is ending the program, so that no such step starts once
    // the program has said the device is unchanged.
    void EnterTransfer();
    // When the update has ended, whatever its outcome, and the outcome has
    // been told: a request to end that came during the transfer ends the
    // program here.
    void LeaveTransfer();
    // A Ctrl-C press, from the interrupt watch's thread.
    void OnInterrupt();
    // A request from the system to end the program, from the same thread;
    // code is the status to end with (Terminated, HungUp).
    void OnEndRequest(ExitCode code);

private:
    enum class Phase { BeforeWrite, Transfer, AfterWrite };

    ConsoleOutput& output;
    std::function<void(ExitCode)> endProcess;
    std::function<Clock::time_point()> now;
    std::mutex lock;
    Phase phase = Phase::BeforeWrite;
    std::optional<Clock::time_point> firstPress;
    std::optional<ExitCode> endAfterTransfer;
};
