#pragma once

#include "catalogue/CatalogueKey.h"

#include <QList>
#include <QString>

// One reason a catalogue cannot be installed, with the name it is about (a
// file, a FirmwareList FileName).
struct CatalogueProblem {
    QString name;
    QString reason;
};

// A catalogue folder checked whole, as it must be before the program uses
// it: the database opens with the program's key and has the tables the
// program reads; no FileName in it leaves the folder; every firmware file
// the window can offer from it is in Firmware/ and passes the checks an
// update makes (update/FirmwareCheck, the code `check` and the update use).
struct CatalogueCheckReport {
    QString version;
    int firmwareFiles = 0; // offered files that passed
    QList<CatalogueProblem> problems;

    bool Accepted() const { return problems.isEmpty(); }
};

// folder holds ProductData.db and Firmware/, with a trailing separator.
CatalogueCheckReport CheckCatalogue(const QString& folder, const CatalogueKeyCache& keyCache);
