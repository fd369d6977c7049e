#pragma once

#include <functional>
#include <memory>

// What ends a program from outside.
enum class StopRequest {
    Interrupt, // Ctrl-C (SIGINT)
    Terminate, // logout, shutdown, kill (SIGTERM)
    HangUp,    // its terminal closed (SIGHUP)
};

// The one source of the requests to end the program from outside, for both
// front ends: each Ctrl-C press and each request from the system goes to a
// callback on a thread of its own, in place of the system's default of ending
// the program at once, so that a request in the middle of a transfer can be
// weighed first (EndingPolicy). A reader of the output that goes away (a
// closed pipe) no longer ends the program either: what cannot be written is
// dropped. A signal the program was started with ignored stays ignored. Made
// first in main, before any other thread of the program, so that none of
// them takes the signals instead. One file per system gives it
// (StopRequestsPosix.cpp, StopRequestsWin32.cpp).
class StopRequests {
public:
    StopRequests();
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    // From now on every request calls onRequest, one at a time.
    void Start(std::function<void(StopRequest)> onRequest);
    // Waits for a callback in progress, then stops watching: what the
    // callback uses may go away after this.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
