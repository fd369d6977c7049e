#include "session/UserLanguage.h"

#include <QProcessEnvironment>

// Linux and macOS: the languages as gettext reads them from the environment.
QStringList UserLanguage::WantedBySystem() {
    return WantedByEnvironment(QProcessEnvironment::systemEnvironment());
}
