#pragma once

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

// folder holds ProductData.db and Firmware/.
InstallationReport CheckInstallation(const QString& folder);
