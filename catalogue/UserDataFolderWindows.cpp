#include "catalogue/InstalledCatalogues.h"

#include <QDir>
#include <QStandardPaths>

// The user's local application data (%LOCALAPPDATA%): the catalogue is large
// and belongs to this machine, so it does not roam with the profile.
QString InstalledCatalogues::DefaultRoot() {
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return local.isEmpty() ? QString() : QDir::cleanPath(local + QStringLiteral("/zuda-link/catalogue"));
}
