#pragma once

#include "catalogue/CatalogueChoice.h"
#include "diag/Finding.h"

#include <QString>

// The catalogue beside the program and every firmware file the window can
// offer from it, checked as an update checks a file before it touches a
// device, with the protocol of the model that offers it.
struct InstallationReport {
    bool broken = false; // the catalogue cannot be used, or an offered file fails
    QString catalogueVersion;
    QList<Finding> findings;
};

// The catalogue the choice made, holding ProductData.db and Firmware/. The
// fix advised fits where it came from: the program's own folder is put
// right by reinstalling the program, a catalogue the user installed by
// going back to the one before or installing one afresh. A user's catalogue
// the choice passed over is a problem of its own.
InstallationReport CheckInstallation(const CatalogueChoice& choice);
