#pragma once

#include "device/LinkState.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>

class ProductCatalogue;

// The rules every front end follows between an identified device and the
// start of its update: which model's files are offered, and when the user
// is asked before an ESC is written.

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

// The question's text and its box's caption, as source texts of the
// "FirmwareOffer" context: translated where they are shown.
inline constexpr char ModelMismatchQuestion[] = QT_TRANSLATE_NOOP(
    "FirmwareOffer",
    "The selected firmware does not match the current device model, are you sure you want to update this firmware?");
//: The caption of the box that asks before an ESC is written.
inline constexpr char ModelMismatchCaption[] = QT_TRANSLATE_NOOP("FirmwareOffer", "Warning");

// The firmware files the catalogue offers for an identified device, as the
// window's lists hold them: the Program Card's one list, or the files of the
// ESC model that the identification (or the user) chose.
struct FirmwareOffer {
    QString model;       // ESC only; empty when no listed model was found
    QStringList files;
    QString runningFile; // the file the device runs, when the list holds it

    // The position of a file in the list (first match, exact), or -1.
    int IndexOf(const QString& file) const { return static_cast<int>(files.indexOf(file)); }
};

// chosenModel, when not empty, stands for a model picked in the window's
// model list; it must be one of the catalogue's ESC models.
FirmwareOffer OfferFor(DeviceMode mode, const Identification& found, ProductCatalogue& catalogue,
                       const QString& chosenModel = {});
