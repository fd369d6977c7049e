#pragma once

#include "cli/ExitCodes.h"
#include "session/EndingPolicy.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

class ConsoleOutput;

// The command line's side of the ending policy: it hands Ctrl-C presses and
// the system's requests to EndingPolicy, says on standard error what the
// verdict means for the device, and ends the program when the verdict is to
// end at once.
//
// One device: a request ends the program at once while its flash is not
// being written. Once the protocol is about to change the flash, the write
// is finished, its outcome told and recorded (identified again, the --log
// line written), and then the run ends with the most urgent of its status
// and the request's; a second Ctrl-C within the policy's SecondPressWindow
// during the transfer ends it at once, half-written.
//
// Several devices: a request never ends the program by itself; it stops every
// write that has not yet touched a flash, lets the writes under way finish,
// and the program then ends with its summary. Only a second press within the
// window during a transfer ends it at once, as for one device.
class TransferGuard {
    Q_DECLARE_TR_FUNCTIONS(TransferGuard)

public:
    using Clock = EndingPolicy::Clock;
    using Devices = EndingPolicy::Devices;

    // endProcess ends the program with the code; in the program it does not
    // return. now reads the clock (a test's own clock in tests). With several
    // devices, onStop is called (on the requests' thread) when the first
    // request stops the writes.
    TransferGuard(ConsoleOutput& output, std::function<void(ExitCode)> endProcess,
                  std::function<Clock::time_point()> now = Clock::now, Devices devices = Devices::One,
                  std::function<void()> onStop = {});

    // From an update, before its first step that changes the flash. False
    // once a request has stopped the writes: this one must not touch the
    // flash.
    bool EnterTransfer();
    // When an entered transfer has ended, whatever its outcome, and the
    // outcome has been told.
    void LeaveTransfer();
    // One device: its write is recorded (or nothing was written); a request
    // from here on ends the program at once.
    void WriteRecorded();
    // The status a request asks the program to end with, once one has
    // stopped the writes.
    std::optional<ExitCode> StopRequested() const;
    // A request from outside, from the requests' thread.
    void OnRequest(StopRequest request);

private:
    ConsoleOutput& output;
    std::function<void(ExitCode)> endProcess;
    const Devices devices;
    std::function<void()> onStop;
    EndingPolicy policy;
};

