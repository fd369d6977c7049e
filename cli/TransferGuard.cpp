#include "cli/TransferGuard.h"

#include "cli/Console.h"

TransferGuard::TransferGuard(ConsoleOutput& output, std::function<void(ExitCode)> endProcess,
                             std::function<Clock::time_point()> now, Ending ending, std::function<void()> onStop)
    : output(output), endProcess(std::move(endProcess)), now(std::move(now)), ending(ending),
      onStop(std::move(onStop)) {}

bool TransferGuard::EnterTransfer() {
    std::lock_guard guard(lock);
    ++transfers;
    if (stopped) {
        return false;
    }
    phase = Phase::Transfer;
    if (ending == Ending::AtOnce) {
        firstPress.reset();
    }
    return true;
}

void TransferGuard::LeaveTransfer() {
    std::lock_guard guard(lock);
    if (transfers > 0) {
        --transfers;
    }
    if (phase == Phase::Transfer && transfers == 0) {
        phase = Phase::AfterWrite;
    }
    if (ending == Ending::AtOnce && endAfterTransfer) {
        output.Message(QStringLiteral("Ended on request, after the transfer."));
        endProcess(*endAfterTransfer);
    }
}

std::optional<ExitCode> TransferGuard::StopRequested() const {
    std::lock_guard guard(lock);
    return stopped;
}

void TransferGuard::StopWrites(ExitCode code, bool pressed) {
    if (transfers > 0 && pressed && stopped && firstPress && now() - *firstPress <= SecondPressWindow) {
        output.Message(QStringLiteral("Stopped during the transfers: the devices being written are half-written "
                                      "and need a new write."));
        endProcess(ExitCode::HalfWritten);
        return;
    }
    if (pressed) {
        firstPress = now();
    }
    if (!stopped) {
        stopped = code;
        if (onStop) {
            onStop();
        }
    }
    if (transfers == 0) {
        output.Message(QStringLiteral("Stopping: no new write starts; the devices not written are unchanged."));
        return;
    }
    output.Message(QStringLiteral("Stopping after the transfers under way: stopping them now would leave them "
                                  "half-written, and only a new write would mend them.%1")
                       .arg(pressed ? QStringLiteral(" Press Ctrl-C again within 3 s to stop anyway.") : QString()));
}

void TransferGuard::OnEndRequest(ExitCode code) {
    std::lock_guard guard(lock);
    if (ending == Ending::AfterCurrentWrites) {
        StopWrites(code, false);
        return;
    }
    switch (phase) {
    case Phase::BeforeWrite:
        output.Message(QStringLiteral("Ended on request: nothing was written, the device is unchanged."));
        endProcess(code);
        return;
    case Phase::AfterWrite:
        output.Message(QStringLiteral("Ended on request."));
        endProcess(code);
        return;
    case Phase::Transfer:
        break;
    }
    if (!endAfterTransfer) {
        output.Message(QStringLiteral("Asked to end: the transfer is finished first, since stopping now would "
                                      "leave the device half-written."));
    }
    endAfterTransfer = code;
}

void TransferGuard::OnInterrupt() {
    // Held while the program ends: the update waits in EnterTransfer.
    std::lock_guard guard(lock);
    if (ending == Ending::AfterCurrentWrites) {
        StopWrites(ExitCode::Interrupted, true);
        return;
    }
    switch (phase) {
    case Phase::BeforeWrite:
        output.Message(QStringLiteral("Interrupted: nothing was written, the device is unchanged."));
        endProcess(ExitCode::Interrupted);
        return;
    case Phase::AfterWrite:
        output.Message(QStringLiteral("Interrupted."));
        endProcess(ExitCode::Interrupted);
        return;
    case Phase::Transfer:
        break;
    }
    const Clock::time_point pressed = now();
    if (!firstPress || pressed - *firstPress > SecondPressWindow) {
        firstPress = pressed;
        output.Message(QStringLiteral("Stopping now would leave the device half-written, and only a new write "
                                      "would mend it. Press Ctrl-C again within 3 s to stop anyway."));
        return;
    }
    output.Message(QStringLiteral("Stopped during the transfer: the device is half-written and needs a new write."));
    endProcess(ExitCode::HalfWritten);
}
