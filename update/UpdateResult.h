#pragma once

#include "update/UpdateMessages.h"

#include <QString>

#include <optional>

// How an update ended, as a value: front ends map it to an exit code, a box
// or a hint; nobody reads it back out of the message texts.
enum class UpdateOutcome {
    Completed,        // every byte acknowledged and counted; the completion text shown
    Refused,          // stopped by a check of the selection or the file: nothing was sent
    NotAnswering,     // no device connected, or it left the handshake unanswered before the flash was touched
    FailedAfterFlash, // the flash was being changed: the device is half-written until written again
    Abandoned,        // the front end was ending before the flash was touched: nothing more was sent
};

struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::Abandoned;
    // The box the update ended with, if any: its text, kind and caption.
    std::optional<UpdateMessages::Message> message;
    // The SHA-256 of the firmware file loaded for the write (lower-case
    // hexadecimal); empty when no file was loaded.
    QString firmwareSha256;

    bool Completed() const { return outcome == UpdateOutcome::Completed; }
    // Whether the device's flash was touched by this update.
    bool FlashTouched() const {
        return outcome == UpdateOutcome::Completed || outcome == UpdateOutcome::FailedAfterFlash;
    }
};
