#pragma once

#include "update/UpdateProtocol.h"
#include "update/UpdateResult.h"
#include "update/UpdateRun.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class ConnectionMonitor;
class LinkState;
class UpdateView;
enum class DeviceMode : std::uint8_t;

// Runs one firmware update at a time on a thread of its own, so the window
// stays responsive while a device is written. It stops the monitor it is
// given before the first byte and resumes it after the last.
class UpdateWorker {
public:
    // Makes the thread that runs a body; std::thread's own by default. It may
    // throw, as std::thread does when the system has no thread to give.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;
    static std::thread StartThread(std::function<void()> body) { return std::thread(std::move(body)); }

    // programFolder: the executable's folder, with a trailing separator.
    UpdateWorker(LinkState& state, ConnectionMonitor& monitor, QString programFolder,
                 std::chrono::milliseconds completionPause = UpdateRun::CompletionPause,
                 ThreadStarter startThread = StartThread);
    ~UpdateWorker();
    UpdateWorker(const UpdateWorker&) = delete;
    UpdateWorker& operator=(const UpdateWorker&) = delete;

    // Starts a worker when none runs (updateIdle 1) that writes firmware (the
    // name chosen in the device's list, empty when none) and reports to view;
    // a click while an update runs is ignored. True when one was started; a
    // thread that could not be made leaves updateIdle at 1, so the window
    // stays usable.
    bool StartUpdate(UpdateView& view, const QString& firmware);
    // Waits, without a limit, for the last started worker to end.
    void WaitUntilEnded();
    // How the last update that ended did; nothing before the first has ended.
    std::optional<UpdateResult> LastResult() const;

    // The whole update on the calling thread: what the worker thread runs,
    // and what a front end without a window calls directly.
    static UpdateResult RunUpdate(LinkState& state, ConnectionMonitor& monitor, UpdateView& view,
                                  const QString& firmware, const QString& programFolder,
                                  std::chrono::milliseconds completionPause);

private:
    LinkState& state;
    ConnectionMonitor& monitor;
    const QString programFolder;
    const std::chrono::milliseconds completionPause;
    const ThreadStarter startThread;
    std::mutex threadLock;
    std::thread updateThread;
    mutable std::mutex resultLock;
    std::optional<UpdateResult> lastResult;
};
