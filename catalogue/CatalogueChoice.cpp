#include "catalogue/CatalogueChoice.h"

#include "catalogue/ProductCatalogue.h"

#include <QDir>

QString CatalogueChoice::Notice() const {
    if (unusableFolder.isEmpty()) {
        return {};
    }
    //: %1 is the installed catalogue's folder, %2 why it cannot be used.
    return tr("The installed catalogue %1 cannot be used (%2); the one beside the program is used "
              "instead. \"zuda-link-cli catalogue restore\" goes back to the one before it.")
        .arg(QDir::toNativeSeparators(unusableFolder), unusableReason);
}

QString WhyCatalogueUnusable(const QString& folder, const CatalogueKeyCache& keyCache) {
    ProductCatalogue catalogue;
    catalogue.UseKeyCache(keyCache);
    switch (catalogue.OpenCatalogue(folder)) {
    case CatalogueOpenResult::Opened:
        break;
    case CatalogueOpenResult::FileMissing:
        return QCoreApplication::translate("CatalogueChoice", "%1 is missing")
            .arg(QLatin1String(ProductCatalogue::FileName));
    case CatalogueOpenResult::OpenFailed:
        return QCoreApplication::translate("CatalogueChoice", "%1 does not open")
            .arg(QLatin1String(ProductCatalogue::FileName));
    }
    return catalogue.WhyUnreadable();
}

CatalogueChoice ChooseCatalogue(const QString& givenFolder, const InstalledCatalogues& installed,
                                const QString& bundledFolder, const CatalogueKeyCache& keyCache) {
    CatalogueChoice choice;
    if (!givenFolder.isEmpty()) {
        choice.source = CatalogueChoice::Source::Given;
        choice.folder = QDir(givenFolder).absolutePath() + u'/';
        return choice;
    }
    if (const QString folder = installed.CurrentFolder(); !folder.isEmpty()) {
        const QString why = WhyCatalogueUnusable(folder, keyCache);
        if (why.isEmpty()) {
            choice.source = CatalogueChoice::Source::Installed;
            choice.folder = folder;
            return choice;
        }
        choice.unusableFolder = folder;
        choice.unusableReason = why;
    }
    choice.source = CatalogueChoice::Source::Bundled;
    choice.folder = bundledFolder;
    return choice;
}
