#include "session/Versions.h"

#include "catalogue/CatalogueKey.h"
#include "catalogue/ProductCatalogue.h"
#include "session/DeviceSession.h"

#include <QDir>

QString ProgramVersion() { return QStringLiteral(ZUDA_PROGRAM_VERSION); }

QStringList VersionLines(const QString& programName, const CatalogueChoice& choice) {
    const QString& catalogueFolder = choice.folder;
    QStringList lines;
    lines << QStringLiteral("%1 %2").arg(programName, ProgramVersion());
    lines << QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()));
    lines << ProductCatalogue::LibraryVersion();

    const QString file = QDir::toNativeSeparators(catalogueFolder + QLatin1String(ProductCatalogue::FileName));
    ProductCatalogue catalogue;
    catalogue.UseKeyCache(CatalogueKeyCache(CatalogueKeyCache::UserFolder()));
    const CatalogueOpenResult opened = catalogue.OpenCatalogue(catalogueFolder);
    if (opened != CatalogueOpenResult::Opened) {
        lines << QStringLiteral("Catalogue: %1 (%2)").arg(file, CatalogueOpenErrorText(opened));
        return lines;
    }
    QString version;
    catalogue.ReadCatalogueVersion(version);
    catalogue.CloseCatalogue();
    lines << QStringLiteral("Catalogue: %1, version %2%3")
                 .arg(file, version.isEmpty() ? QStringLiteral("unknown") : version,
                      choice.IsInstalled() ? QStringLiteral(" (installed)") : QString());
    return lines;
}
