#include "catalogue/InstalledCatalogues.h"

#include <QDir>

// The XDG base directories: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share.
QString InstalledCatalogues::DefaultRoot() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        const QString home = QDir::homePath();
        if (home.isEmpty()) {
            return {};
        }
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + QStringLiteral("/zuda-link/catalogue"));
}
