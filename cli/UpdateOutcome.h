#pragma once

#include "ExitCodes.h"
#include "UpdateView.h"

#include <QString>

#include <optional>

// What one update run told its view, as far as its outcome goes.
struct UpdateReport {
    struct Shown {
        QString text;
        BoxKind kind;
    };
    std::optional<Shown> message; // the box an update ends with, if any
    bool flashTouched = false;    // the protocol went on to change the flash
    bool completed = false;       // the completion text was shown
};

// The exit status of a write. A failure once the flash was touched always
// means a new write is needed; before that, the connection refusals and the
// handshake steps mean the device does not answer, and every other refusal
// is one of the file.
ExitCode OutcomeOf(const UpdateReport& report);
