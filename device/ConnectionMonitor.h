#pragma once

#include "device/CablePortChoice.h"
#include "device/DevicePoll.h"
#include "link/NoEchoPorts.h"
#include "link/PortChangeWatch.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class LinkState;
class PortSource;
class ProductCatalogue;

// Keeps connectionState true to the world: every cycle it either looks for
// the link cable (port closed) or polls the chosen device, identifies it when
// needed, and asks for a display refresh on the changes the user can see.
// Runs on a thread of its own from start-up to teardown, except while an
// update owns the port. Among several link cables it settles on the one where
// the device answers (CablePortChoice).
class ConnectionMonitor {
public:
    static constexpr std::chrono::milliseconds PollInterval{200};
    // While searching for the cable with a source that tells when its ports
    // may have changed, the pause between two looks; short enough that a
    // cable whose arrival goes unnoticed is still found within a second.
    static constexpr std::chrono::milliseconds SearchPause{900};
    // After a change, so many pauses are PollInterval long again: a device
    // node can appear before the rest of its port is in place or open to
    // this user, and a further change need not be reported.
    static constexpr int PausesShortAfterChange = 5;
    // With no device chosen there is nothing to look for: the thread sleeps
    // until DeviceChosen wakes it, or this long at the most.
    static constexpr std::chrono::milliseconds IdlePause{5000};

    // Makes the thread that runs the loop; std::thread's own by default. It
    // may throw, as std::thread does when the system has no thread to give.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;
    static std::thread StartThread(std::function<void()> body) { return std::thread(std::move(body)); }

    ConnectionMonitor(LinkState& state, ProductCatalogue& catalogue, PortSource& ports,
                      std::function<void()> refreshDeviceDisplay, ThreadStarter startThread = StartThread);
    ~ConnectionMonitor();
    ConnectionMonitor(const ConnectionMonitor&) = delete;
    ConnectionMonitor& operator=(const ConnectionMonitor&) = delete;

    // Starts the thread unless one is held. False when the system gave no
    // thread: the monitor then stays stopped, and nothing else is touched.
    bool Start();
    // Asks the loop to end and waits for it, without a limit. The pause is cut
    // short, so this lasts at most the current cycle.
    void Stop();
    // After an update: identify the device again at the next correct poll
    // answer, and start the thread if it was stopped. False as for Start.
    bool Resume();
    bool HasThread() const;
    // A device has just been chosen: the pause of a monitor with none chosen
    // ends now instead of at IdlePause.
    void DeviceChosen();

    // One cycle for the current device mode; nothing at all with none chosen.
    void RunCycle();
    // The ESC cycle.
    void KeepAliveTick();
    // The Program Card cycle.
    void ProgramCardTick();

    // The ports found to give not even the echo of a poll, which the search
    // leaves alone until they are plugged in again; shared with whoever else
    // polls this session's ports (the survey of several ports).
    NoEchoPorts& NoEcho() { return noEcho; }
    // Whether on the only cable port there is (or on every one) the polls
    // since its last echo, at least one, had no echo: whatever is plugged in
    // there is no link cable.
    bool OnlyPortsWithoutEcho();

private:
    void Loop();
    void PollCycle(const DevicePoll& poll);
    // After the device missed its polls on the open port: when another link
    // cable is plugged in, closes this one so that the next cycle tries the
    // next cable. With only one cable the port stays open, as it always did.
    void MoveOnIfAnotherCable();
    void RefreshDisplay();
    // The pause after a cycle: the poll rhythm with a port open; longer, and
    // cut short by a change of the ports, while searching.
    void Pause();

    LinkState& state;
    ProductCatalogue& catalogue;
    PortSource& ports;
    std::function<void()> refreshDeviceDisplay;
    const ThreadStarter startThread;
    // Touched by the cycles only, which never run on two threads at once.
    CablePortChoice portChoice;
    NoEchoPorts noEcho;

    std::unique_ptr<PortChangeWatch> portWatch;
    // Touched by the monitor's thread only.
    int shortPausesLeft = 0;

    std::atomic<int> monitorRunning{0};
    mutable std::mutex threadLock;
    std::thread monitorThread;
};
