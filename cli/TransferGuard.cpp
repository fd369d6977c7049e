#include "cli/TransferGuard.h"

#include "cli/Console.h"

TransferGuard::TransferGuard(ConsoleOutput& output, std::function<void(ExitCode)> endProcess,
                             std::function<Clock::time_point()> now)
    : output(output), endProcess(std::move(endProcess)), now(std::move(now)) {}

void TransferGuard::EnterTransfer() {
    std::lock_guard guard(lock);
    phase = Phase::Transfer;
    firstPress.reset();
}

void TransferGuard::LeaveTransfer() {
    std::lock_guard guard(lock);
    if (phase == Phase::Transfer) {
        phase = Phase::AfterWrite;
    }
    if (endAfterTransfer) {
        output.Message(QStringLiteral("Ended on request, after the transfer."));
        endProcess(*endAfterTransfer);
    }
}

void TransferGuard::OnEndRequest(ExitCode code) {
    std::lock_guard guard(lock);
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
