#pragma once

#include <chrono>
#include <memory>

// Lets the search for the link cable sleep between two looks at the ports and
// wake early when the system's device nodes change, or when told to (a stop).
// Wait is called from one thread at a time; Wake from any.
class PortChangeWatch {
public:
    enum class WaitEnd { LimitReached, Changed, Woken };

    virtual ~PortChangeWatch() = default;
    // True when Wait can end on a change; otherwise it only sleeps.
    virtual bool SeesChanges() const = 0;
    // Sleeps until limit has passed or Wake() has been called (also before
    // this call, since the last ForgetWake). With endOnChange, a device node
    // added or given other permissions since the last such Wait ends it too;
    // without, such changes are kept for the next Wait that asks for them.
    virtual WaitEnd Wait(std::chrono::milliseconds limit, bool endOnChange) = 0;
    // Ends the current Wait, or the next one when none is under way.
    virtual void Wake() = 0;
    // Drops a Wake that no Wait has taken.
    virtual void ForgetWake() = 0;
};

// A watch that sees no changes and only sleeps, on any system.
std::unique_ptr<PortChangeWatch> MakeSleepingWatch();
