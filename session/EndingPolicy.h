#pragma once

#include "session/StopRequests.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

// A request to end the program: the window's own close (its button, Esc,
// File > Exit) or one of the requests from outside.
enum class EndRequest {
    Close,
    Interrupt, // Ctrl-C
    Terminate, // logout, shutdown, kill
    HangUp,    // the terminal closed
};

EndRequest EndRequestOf(StopRequest request);

// What the program does about a request, as EndingPolicy decides it.
struct EndVerdict {
    enum class Action {
        // Nothing is being written: the program ends at once, and an update
        // that has not touched the flash stops before its next step.
        EndNow,
        // The window's own close while the flash is written: the window stays
        // open and says why; the close is not kept for later.
        Refused,
        // No new write starts; the writes under way are finished, their
        // outcome told and recorded, and then the program ends.
        AfterWrites,
        // A second Ctrl-C within SecondPressWindow while a flash is written:
        // the program ends at once and leaves the device half-written.
        EndHalfWritten,
    };
    Action action = Action::EndNow;
    // AfterWrites: a device's flash is being written right now (else only
    // the record of a finished write, or nothing at all, is waited for).
    bool transfersUnderWay = false;
    // AfterWrites: a Ctrl-C, which a second press within SecondPressWindow
    // would turn into EndHalfWritten.
    bool pressAgainEnds = false;
    // AfterWrites: an earlier request had already stopped the writes.
    bool alreadyAsked = false;
    // EndNow: a device's flash was written during this run.
    bool somethingWritten = false;
};

// When a request to end the program is honoured at once, put off until the
// writes under way are finished, or forced by a second Ctrl-C; and when the
// device may be changed. One policy for both front ends: each feeds it the
// requests it gets and the steps of its updates, and shows the verdict in
// its own words. Safe to call from any thread.
//
// The life of one update, as the policy sees it:
//   BeginUpdate .. EnterTransfer .. LeaveTransfer .. UpdateDone
// BeginUpdate to UpdateDone: the update holds the device, which is not
// changed under it. EnterTransfer to LeaveTransfer: the flash is being
// written; a failure in between leaves it half-written. LeaveTransfer to
// UpdateDone: the outcome is told and the write recorded (the device
// identified again, the log line written), which a request waits for too.
class EndingPolicy {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds SecondPressWindow{3};

    // One device: a request ends the program at once while no flash is
    // written. Several devices: a request never ends it at once, it only
    // stops new writes; the run then ends with its summary.
    enum class Devices { One, Several };

    explicit EndingPolicy(Devices devices, std::function<Clock::time_point()> now = Clock::now);

    void BeginUpdate();
    // The flash is about to change. False once a request has stopped the
    // writes: this update must not touch the flash, and LeaveTransfer is not
    // called for it.
    bool EnterTransfer();
    void LeaveTransfer();
    void UpdateDone();

    // The verdict on a request, and the stop it implies.
    EndVerdict Request(EndRequest request);

    // The first request that stopped the writes, if any; an update that has
    // not touched the flash then stops.
    std::optional<EndRequest> Stopped() const;
    // No update holds the device.
    bool MayChangeDevice() const;

private:
    const Devices devices;
    const std::function<Clock::time_point()> now;
    mutable std::mutex lock;
    int updates = 0;
    int transfers = 0;
    // One device: its update has touched the flash and is not done yet.
    bool touchedNotDone = false;
    bool somethingWritten = false;
    std::optional<EndRequest> stopped;
    std::optional<Clock::time_point> firstPress;
};
