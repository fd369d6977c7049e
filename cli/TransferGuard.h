#pragma once

#include "ExitCodes.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

class ConsoleOutput;

// Decides what a Ctrl-C press does. While the device's flash is not being
// written the program ends at once; once the protocol is about to change the
// flash, a first press only warns that the device would be left half-written,
// and a second press within SecondPressWindow ends it.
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
    // When the update has ended, whatever its outcome.
    void LeaveTransfer();
    // A Ctrl-C press, from the interrupt watch's thread.
    void OnInterrupt();

private:
    enum class Phase { BeforeWrite, Transfer, AfterWrite };

    ConsoleOutput& output;
    std::function<void(ExitCode)> endProcess;
    std::function<Clock::time_point()> now;
    std::mutex lock;
    Phase phase = Phase::BeforeWrite;
    std::optional<Clock::time_point> firstPress;
};
