#pragma once

#include "device/LinkState.h"

#include <QString>
#include <QStringList>

class ProductCatalogue;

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
