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
//
// Writing several devices (AfterCurrentWrites), a press or a request never
// ends the program by itself: it stops every write that has not yet touched
// a flash, lets the transfers under way finish, and the program then ends
// with its summary. Only a second press within SecondPressWindow during a
// transfer ends it at once, as for one device.
class TransferGuard {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds SecondPressWindow{3};

    enum class Ending { AtOnce, AfterCurrentWrites };

    // endProcess ends the program with the code; in the program it does not
    // return. now reads the clock (a test's own clock in tests). With
    // AfterCurrentWrites, onStop is called (on the interrupt watch's thread)
    // when the first press or request stops the writes.
    TransferGuard(ConsoleOutput& output, std::function<void(ExitCode)> endProcess,
                  std::function<Clock::time_point()> now = Clock::now, Ending ending = Ending::AtOnce,
                  std::function<void()> onStop = {});

    // From an update, before its first step that changes the flash. Waits
    // while a press is ending the program, so that no such step starts once
    // the program has said the device is unchanged. False when the writes
    // have been stopped: this one must not touch the flash.
    bool EnterTransfer();
    // When an update has ended, whatever its outcome, and the outcome has
    // been told (also after a refused EnterTransfer): with one device, a
    // request to end that came during the transfer ends the program here.
    void LeaveTransfer();
    // Writing several devices: the status a press or request asks the
    // program to end with, once asked.
    std::optional<ExitCode> StopRequested() const;
    // A Ctrl-C press, from the interrupt watch's thread.
    void OnInterrupt();
    // A request from the system to end the program, from the same thread;
    // code is the status to end with (Terminated, HungUp).
    void OnEndRequest(ExitCode code);

private:
    enum class Phase { BeforeWrite, Transfer, AfterWrite };

    // Writing several devices: a press or request while transfers may run.
    void StopWrites(ExitCode code, bool pressed);

    ConsoleOutput& output;
    std::function<void(ExitCode)> endProcess;
    std::function<Clock::time_point()> now;
    const Ending ending;
    std::function<void()> onStop;
    mutable std::mutex lock;
    Phase phase = Phase::BeforeWrite;
    int transfers = 0;
    std::optional<ExitCode> stopped;
    std::optional<Clock::time_point> firstPress;
    std::optional<ExitCode> endAfterTransfer;
};
