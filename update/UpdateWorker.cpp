#include "UpdateWorker.h"

#include "LinkState.h"
#include "UpdateProtocols.h"
#include "UpdateRun.h"

#include <system_error>

UpdateProtocol ChooseUpdateProtocol(DeviceMode mode, const QString& updateType) {
    switch (mode) {
    case DeviceMode::ProgramCard:
        return UpdateProtocol::ProgramCard;
    case DeviceMode::Esc:
        return updateType == QStringLiteral("2") ? UpdateProtocol::EscBlocks : UpdateProtocol::EscRecords;
    case DeviceMode::None:
        break;
    }
    return UpdateProtocol::None;
}

UpdateWorker::UpdateWorker(LinkState& state, ConnectionMonitor& monitor, UpdateView& view,
                           std::chrono::milliseconds completionPause, ThreadStarter startThread)
    : state(state), monitor(monitor), view(view), completionPause(completionPause),
      startThread(std::move(startThread)) {}

UpdateWorker::~UpdateWorker() { WaitUntilEnded(); }

bool UpdateWorker::StartUpdate() {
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
        updateThread = startThread([this] {
            RunUpdate(state, monitor, view, completionPause);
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

void UpdateWorker::RunUpdate(LinkState& state, ConnectionMonitor& monitor, UpdateView& view,
                             std::chrono::milliseconds completionPause) {
    UpdateRun run(state, monitor, view, completionPause);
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
}
