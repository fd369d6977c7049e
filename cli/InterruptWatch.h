#pragma once

#include <functional>
#include <memory>

// Hands each Ctrl-C press to a callback on a thread of its own, in place of
// the system's default of ending the program at once, so that a press in the
// middle of a transfer can be weighed first. Made before any other thread of
// the program, so that none of them takes the signal instead. One file per
// system gives it (InterruptWatchPosix.cpp).
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // From now on every press calls onInterrupt, one at a time.
    void Start(std::function<void()> onInterrupt);
    // Waits for a callback in progress, then stops watching: what the
    // callback uses may go away after this.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
