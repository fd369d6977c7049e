#include "session/CatalogueInUse.h"

CatalogueChoice ChooseCatalogueInUse(const QString& givenFolder, const QString& programFolder) {
    return ChooseCatalogue(givenFolder, InstalledCatalogues(InstalledCatalogues::DefaultRoot()),
                           programFolder, CatalogueKeyCache(CatalogueKeyCache::UserFolder()));
}
