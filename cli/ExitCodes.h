#pragma once

#include "session/EndingPolicy.h"
#include "update/UpdateResult.h"

// What the command-line program's exit status tells a script. The numbers
// are part of its interface: they stand in its help text and in the README,
// and never change meaning.
enum class ExitCode : int {
    Ok = 0,            // written and answering again, identified, or the cable found
    Failure = 1,       // the catalogue is missing or unreadable, or nothing else fits
    Usage = 2,         // the command line is wrong, or names what the catalogue does not offer
    NoCable = 3,       // no link cable found, or the port given does not open
    NotAnswering = 4,  // the device does not answer; its flash was not touched
    Refused = 5,       // refused before anything was sent: the file, or the mismatch question
    HalfWritten = 6,   // failed after the flash was touched: the device needs a new write
    HungUp = 129,      // its terminal closed (SIGHUP): at once, or after the write under way was recorded
    Interrupted = 130, // Ctrl-C: at once, or after the write under way was recorded
    Terminated = 143,  // SIGTERM (logout, shutdown, kill): at once, or after the write under way was recorded
};

inline int ToStatus(ExitCode code) { return static_cast<int>(code); }

// Several devices written in one run end with one status: the most urgent of
// theirs. A half-written device needs a new write before anything else; a
// run stopped by a signal did not finish the box; then a device that did not
// answer, a refused file, a wrong command or model, a missing cable, any
// other failure. 0 only when every device was written.
inline int Urgency(ExitCode code) {
    switch (code) {
    case ExitCode::HalfWritten:
        return 8;
    case ExitCode::HungUp:
    case ExitCode::Interrupted:
    case ExitCode::Terminated:
        return 7;
    case ExitCode::NotAnswering:
        return 6;
    case ExitCode::Refused:
        return 5;
    case ExitCode::Usage:
        return 4;
    case ExitCode::NoCable:
        return 3;
    case ExitCode::Failure:
        return 2;
    case ExitCode::Ok:
        break;
    }
    return 0;
}

inline ExitCode MostUrgent(ExitCode one, ExitCode other) { return Urgency(other) > Urgency(one) ? other : one; }

// The exit status of a write's update: a failure once the flash was touched
// always means a new write is needed; before that, a device that is not
// connected or leaves the handshake unanswered does not answer, and every
// other refusal is one of the file.
ExitCode ExitCodeOf(const UpdateResult& result);

// The status of a run ended on request: the signal's own, 128 + its number;
// the window's close has no signal and counts as Ctrl-C.
ExitCode ExitCodeOf(EndRequest request);
