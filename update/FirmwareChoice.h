#pragma once

#include "device/LinkState.h"

#include <QString>

// The rules every front end follows between an identified device and the
// start of its update: which model's files are offered, and when the user
// is asked before an ESC is written.
namespace FirmwareChoice {

// The model whose firmware files are offered for an ESC: the one the running
// firmware belongs to wins over the one found by the hardware version. Empty
// when the catalogue knows neither.
inline QString OfferedEscModel(const Identification& found) {
    return !found.firmwareModel.isEmpty() ? found.firmwareModel : found.hardwareModel;
}

// The two models found for the device differ (exactly, case-sensitive): the
// firmware it runs is not the one of its hardware, so the user confirms an
// ESC write first.
inline bool ModelsDisagree(const Identification& found) {
    return !found.hardwareModel.isEmpty() && !found.firmwareModel.isEmpty() &&
           found.hardwareModel != found.firmwareModel;
}

inline constexpr char ModelMismatchQuestion[] =
    "The selected firmware does not match the current device model, are you sure you want to update this firmware?";
inline constexpr char ModelMismatchCaption[] = "Warning";

} // namespace FirmwareChoice
