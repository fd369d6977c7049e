#include "update/UpdateWorker.h"

#include "device/LinkState.h"
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

#include <system_error>

UpdateWorker::UpdateWorker(LinkState& state, ConnectionMonitor& monitor, QString programFolder,
                           std::chrono::milliseconds completionPause, ThreadStarter startThread)
    : state(state), monitor(monitor), programFolder(std::move(programFolder)), completionPause(completionPause),
      startThread(std::move(startThread)) {}

UpdateWorker::~UpdateWorker() { WaitUntilEnded(); }

bool UpdateWorker::StartUpdate(UpdateView& view, const QString& firmware) {
    std::lock_guard lock(threadLock);
    int idle = 1;
    if (!state.updateIdle.compare_exchange_strong(idle, 0)) {
        return false;
    }
    // The previous worker has set updateIdle as its last act; collect it.
    if (updateThread.joinable()) {
        updateThread.join();
    }
    try {
        updateThread = startThread([this, &view, firmware] {
            const UpdateResult result = RunUpdate(state, monitor, view, firmware, programFolder, completionPause);
            {
                std::lock_guard hold(resultLock);
                lastResult = result;
            }
            state.updateIdle = 1;
        });
    } catch (const std::system_error&) {
        // No update runs: nothing was sent and the monitor was never stopped.
        state.updateIdle = 1;
        return false;
    }
    return true;
}

void UpdateWorker::WaitUntilEnded() {
    std::lock_guard lock(threadLock);
    if (updateThread.joinable()) {
        updateThread.join();
    }
}

std::optional<UpdateResult> UpdateWorker::LastResult() const {
    std::lock_guard hold(resultLock);
    return lastResult;
}

UpdateResult UpdateWorker::RunUpdate(LinkState& state, ConnectionMonitor& monitor, UpdateView& view,
                                     const QString& firmware, const QString& programFolder,
                                     std::chrono::milliseconds completionPause) {
    UpdateRun run(state, monitor, view, programFolder, firmware, completionPause);
    switch (ChooseUpdateProtocol(state.deviceMode.load(), state.ReadIdentification().updateType)) {
    case UpdateProtocol::ProgramCard:
        UpdateProgramCard(run);
        break;
    case UpdateProtocol::EscRecords:
        UpdateEscRecords(run);
        break;
    case UpdateProtocol::EscBlocks:
        UpdateEscBlocks(run);
        break;
    case UpdateProtocol::None:
        break;
    }
    view.UpdateEnded();
    return run.Result();
}
