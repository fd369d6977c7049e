#pragma once

#include "catalogue/CatalogueKey.h"
#include "catalogue/InstalledCatalogues.h"
#include "session/CatalogueCheck.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>

// Installs a catalogue (a folder holding ProductData.db and Firmware/, or a
// .zip of one) into the user's own catalogues, whole or not at all, and goes
// back to the one before. The source is copied into a new folder of the
// store first and that copy is checked whole (CheckCatalogue), so what is
// checked is what will be read; only an accepted copy is made the one in use,
// by one rename (InstalledCatalogues::Switch). A refused or failed install
// leaves the catalogue in use as it was.
class CatalogueInstaller {
    Q_DECLARE_TR_FUNCTIONS(CatalogueInstaller)

public:
    // Bounds on what a source may hold, so that no input can fill the disk or
    // the memory: a firmware file, the database, the number of files.
    static constexpr std::int64_t DatabaseLimit = std::int64_t{256} << 20;
    static constexpr std::int64_t FirmwareFileLimit = std::int64_t{16} << 20;
    static constexpr int FirmwareFilesLimit = 4096;

    CatalogueInstaller(InstalledCatalogues store, CatalogueKeyCache keyCache)
        : store(std::move(store)), keyCache(std::move(keyCache)) {}

    struct Outcome {
        bool done = false;
        QString folder;  // the catalogue now in use (empty: the one beside the program)
        QString version; // its version
        int firmwareFiles = 0;
        QList<CatalogueProblem> problems; // why the source was refused
        QString failure;                  // why it could not be done otherwise
    };

    // A copy made and checked, not yet in use.
    struct Staged {
        QString name; // the copy's folder in the store; empty when none was made
        CatalogueCheckReport report;
        QString failure;
        bool Accepted() const { return !name.isEmpty() && failure.isEmpty() && report.Accepted(); }
    };

    // Copies and checks; what is in use does not change. A refused copy is
    // removed again.
    Staged Stage(const QString& source) const;
    // Makes an accepted copy the catalogue in use and the one in use the one
    // restore goes back to.
    Outcome Commit(const Staged& staged) const;
    Outcome Install(const QString& source) const { return Commit(Stage(source)); }
    // The catalogue before the one in use becomes the one in use (the one
    // beside the program when there was none before), and the one in use the
    // one to go back to.
    Outcome Restore() const;

    const InstalledCatalogues& Store() const { return store; }

private:
    InstalledCatalogues store;
    CatalogueKeyCache keyCache;
};
