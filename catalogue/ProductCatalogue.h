#pragma once

#include "catalogue/CatalogueKey.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <mutex>

struct sqlite3;

enum class CatalogueOpenResult { Opened, FileMissing, OpenFailed };

// How the last open keyed the catalogue: with the key kept from an earlier run,
// with the key derived now from the pass phrase (and kept), or with the pass
// phrase itself, for a file that no derived key opens (or none was opened).
enum class CatalogueKeying { None, CachedKey, DerivedKey, PassPhrase };

// What the software version bytes name. Without a unique four-byte match the
// name is "Unknown Version" and the file name is empty.
struct FirmwareMatch {
    QString firmwareName = QStringLiteral("Unknown Version");
    QString firmwareFileName;
    QString firmwareModel;
};

// The encrypted product catalogue beside the executable. Read only. Apart from
// OpenCatalogue nothing reports failure: a statement that fails to prepare or
// step gives no row, so lists come back empty and lookups keep their reset
// values. Safe to call from the window's thread and the monitor's thread.
class ProductCatalogue {
    Q_DECLARE_TR_FUNCTIONS(ProductCatalogue)

public:
    static constexpr const char* FileName = "ProductData.db";
    // Keyed with exactly these 16 bytes, no terminating zero.
    static constexpr const char* PassPhrase = "cahf@gasqcsw.vvl";

    ProductCatalogue() = default;
    ~ProductCatalogue();
    ProductCatalogue(const ProductCatalogue&) = delete;
    ProductCatalogue& operator=(const ProductCatalogue&) = delete;

    // The encryption library the catalogue is read with, as it names itself:
    // "SQLCipher 4.5.2 community (SQLite 3.40.1)".
    static QString LibraryVersion();

    // Where derived keys are kept between runs; none unless given. Takes
    // effect from the next OpenCatalogue.
    void UseKeyCache(CatalogueKeyCache cache);

    // exeDirectory ends with the path separator. The key derived from the pass
    // phrase is taken from the key cache when it holds one that opens the file;
    // otherwise derived, and kept there once it has opened the file.
    CatalogueOpenResult OpenCatalogue(const QString& exeDirectory);
    // Sets catalogueVersion from the fifth column of the first DBVerInfo row;
    // leaves it as it was when there is no row.
    void ReadCatalogueVersion(QString& catalogueVersion);
    QStringList ListEscModels();
    QStringList ListProgramCardFirmware();
    QStringList ListFirmwareFiles(const QString& model);
    QString FindModelByHardwareVersion(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);
    FirmwareMatch FindFirmwareBySoftwareVersion(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                                std::uint8_t b3);
    // Uses hardwareModel, or firmwareModel when that is empty.
    QString FindUpdateType(const QString& hardwareModel, const QString& firmwareModel);
    void CloseCatalogue();

    // Whether the open catalogue reads as the program reads it: the key opens
    // it and every table and column the queries above name is there. Empty
    // when so, else why not in plain words. Unlike the queries, this says so.
    QString WhyUnreadable();
    // The FileName of every FirmwareList row, enabled or not, for the checks
    // of a catalogue being installed.
    QStringList ListEveryFileName();

    CatalogueKeying LastKeying() const {
        std::lock_guard lock(catalogueLock);
        return lastKeying;
    }
    bool IsOpen() const {
        std::lock_guard lock(catalogueLock);
        return catalogueDb != nullptr;
    }

private:
    void CloseLocked();
    bool OpenConnectionLocked(const QString& path);
    // Keys the connection with the derived key and reads from it; on failure
    // the connection is closed.
    bool KeyedWithRawKeyLocked(const CatalogueKey::RawKey& key);
    enum class RawKeyOutcome { Keyed, NotOpening, ReopenFailed };
    RawKeyOutcome KeyWithDerivedKeyLocked(const QString& path, const CatalogueKey::Salt& salt);

    // One lock per operation, held from its first prepare to its last finalize,
    // so the window's thread and the monitor's thread never interleave on the
    // connection whatever threading mode the library was built with.
    mutable std::mutex catalogueLock;
    sqlite3* catalogueDb = nullptr;
    CatalogueKeyCache keyCache;
    CatalogueKeying lastKeying = CatalogueKeying::None;
};
