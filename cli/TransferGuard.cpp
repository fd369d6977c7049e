#include "cli/TransferGuard.h"

#include "cli/Console.h"

namespace {

// What a verdict to finish the writes first means, for one device.
QString OneDeviceWaits(const EndVerdict& verdict, EndRequest request) {
    if (!verdict.transfersUnderWay) {
        return QCoreApplication::translate("TransferGuard", "Ending once this write is recorded.");
    }
    if (request == EndRequest::Interrupt) {
        //: Said at the first Ctrl-C during the transfer; a second within 3 seconds ends the program.
        return QCoreApplication::translate(
            "TransferGuard", "Stopping now would leave the device half-written, and only a new write "
                             "would mend it: the transfer is finished first, then the program ends. "
                             "Press Ctrl-C again within 3 s to stop anyway.");
    }
    return QCoreApplication::translate(
        "TransferGuard", "Asked to end: the transfer is finished first, since stopping now would "
                         "leave the device half-written.");
}

// The same for several devices.
QString SeveralDevicesWait(const EndVerdict& verdict) {
    if (!verdict.transfersUnderWay) {
        return QCoreApplication::translate(
            "TransferGuard", "Stopping: no new write starts; the devices not written are unchanged.");
    }
    if (verdict.pressAgainEnds) {
        //: Said at the first Ctrl-C during the transfers; a second within 3 seconds ends the program.
        return QCoreApplication::translate(
            "TransferGuard", "Stopping after the transfers under way: stopping them now would leave "
                             "them half-written, and only a new write would mend them. Press Ctrl-C "
                             "again within 3 s to stop anyway.");
    }
    return QCoreApplication::translate(
        "TransferGuard", "Stopping after the transfers under way: stopping them now would leave them "
                         "half-written, and only a new write would mend them.");
}

} // namespace

TransferGuard::TransferGuard(ConsoleOutput& output, std::function<void(ExitCode)> endProcess,
                             std::function<Clock::time_point()> now, Devices devices, std::function<void()> onStop)
    : output(output), endProcess(std::move(endProcess)), devices(devices), onStop(std::move(onStop)),
      policy(devices, std::move(now)) {}

bool TransferGuard::EnterTransfer() { return policy.EnterTransfer(); }

void TransferGuard::LeaveTransfer() { policy.LeaveTransfer(); }

void TransferGuard::WriteRecorded() { policy.UpdateDone(); }

std::optional<ExitCode> TransferGuard::StopRequested() const {
    const std::optional<EndRequest> stopped = policy.Stopped();
    return stopped ? std::optional(ExitCodeOf(*stopped)) : std::nullopt;
}

void TransferGuard::OnRequest(StopRequest stopRequest) {
    const EndRequest request = EndRequestOf(stopRequest);
    const EndVerdict verdict = policy.Request(request);
    const bool interrupted = request == EndRequest::Interrupt;
    switch (verdict.action) {
    case EndVerdict::Action::EndNow:
        if (!verdict.somethingWritten) {
            output.Message(interrupted
                               ? tr("Interrupted: nothing was written, the device is unchanged.")
                               : tr("Ended on request: nothing was written, the device is unchanged."));
        } else if (interrupted) {
            //: Said when Ctrl-C ends the program.
            output.Message(tr("Interrupted."));
        } else {
            //: Said when the system (SIGTERM, SIGHUP) ends the program.
            output.Message(tr("Ended on request."));
        }
        endProcess(ExitCodeOf(request));
        return;
    case EndVerdict::Action::EndHalfWritten:
        output.Message(
            devices == Devices::One
                ? tr("Stopped during the transfer: the device is half-written and needs a new write.")
                : tr("Stopped during the transfers: the devices being written are half-written and "
                     "need a new write."));
        endProcess(ExitCode::HalfWritten);
        return;
    case EndVerdict::Action::Refused: // the window's own close; none here
        return;
    case EndVerdict::Action::AfterWrites:
        break;
    }
    if (!verdict.alreadyAsked && onStop) {
        onStop();
    }
    if (devices == Devices::Several) {
        output.Message(SeveralDevicesWait(verdict));
    } else if (!verdict.alreadyAsked || interrupted) {
        // A repeated request from the system changes nothing worth saying;
        // every press is answered.
        output.Message(OneDeviceWaits(verdict, request));
    }
}
