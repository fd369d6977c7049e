#pragma once

#include "catalogue/CatalogueKey.h"
#include "catalogue/InstalledCatalogues.h"

#include <QCoreApplication>
#include <QString>

// Which catalogue the program uses, the same for the window and the command
// line: the folder named on the command line; else the catalogue the user
// installed, when it opens and reads; else the one beside the program.
struct CatalogueChoice {
    Q_DECLARE_TR_FUNCTIONS(CatalogueChoice)

public:
    enum class Source { Given, Installed, Bundled };

    Source source = Source::Bundled;
    // Holds ProductData.db and Firmware/; ends with the path separator.
    QString folder;
    // The user's installed catalogue that was passed over because it does not
    // open or read, and why; empty when none was. Never passed over silently:
    // the front ends show Notice().
    QString unusableFolder;
    QString unusableReason;

    bool IsInstalled() const { return source == Source::Installed; }
    // What a front end says when the installed catalogue was passed over
    // (with its path and the way back); empty otherwise.
    QString Notice() const;
};

// givenFolder: --catalogue DIR, empty when not given. bundledFolder: beside
// the executable, with its trailing separator. keyCache spares the key's
// derivation, as it does for the catalogue opened afterwards.
CatalogueChoice ChooseCatalogue(const QString& givenFolder, const InstalledCatalogues& installed,
                                const QString& bundledFolder, const CatalogueKeyCache& keyCache);

// Why the catalogue in folder cannot be used, in plain words; empty when it
// opens with the program's key and has the tables the program reads.
QString WhyCatalogueUnusable(const QString& folder, const CatalogueKeyCache& keyCache);
