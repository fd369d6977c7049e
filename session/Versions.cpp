/*
 * Builds the lines --version prints. The fixed version lines come first, then the catalogue in
 * use, which is opened only long enough to read its version and is closed again.
 */
#include "session/Versions.h"

#include "catalogue/CatalogueKey.h"
#include "catalogue/ProductCatalogue.h"
#include "session/DeviceSession.h"

#include <QCoreApplication>
#include <QDir>

QString ProgramVersion() { return QStringLiteral(ZUDA_PROGRAM_VERSION); }

QStringList VersionLines(const QString& programName, const CatalogueChoice& choice) {
    const QString& catalogueFolder = choice.folder;
    QStringList lines;
    lines << QStringLiteral("%1 %2").arg(programName, ProgramVersion());
    lines << QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()));
    lines << ProductCatalogue::LibraryVersion();

    // The file name is appended to the folder with no separator added, then shown with the
    // system's separators.
    const QString file = QDir::toNativeSeparators(catalogueFolder + QLatin1String(ProductCatalogue::FileName));
    ProductCatalogue catalogue;
    catalogue.UseKeyCache(CatalogueKeyCache(CatalogueKeyCache::UserFolder()));
    const CatalogueOpenResult opened = catalogue.OpenCatalogue(catalogueFolder);
    if (opened != CatalogueOpenResult::Opened) {
        //: %1 is the catalogue's file, %2 why it does not open.
        lines << QCoreApplication::translate("Versions", "Catalogue: %1 (%2)")
                     .arg(file, CatalogueOpenErrorText(opened));
        // A catalogue that does not open ends the list with its reason and no version line.
        return lines;
    }
    QString version;
    catalogue.ReadCatalogueVersion(version);
    catalogue.CloseCatalogue();
    //: The catalogue's version when it records none.
    const QString shownVersion = version.isEmpty() ? QCoreApplication::translate("Versions", "unknown") : version;
    //: %1 is the catalogue's file, %2 its version; "installed": the user installed it.
    const QString line = choice.IsInstalled()
                             ? QCoreApplication::translate("Versions", "Catalogue: %1, version %2 (installed)")
                             : QCoreApplication::translate("Versions", "Catalogue: %1, version %2");
    lines << line.arg(file, shownVersion);
    return lines;
}
