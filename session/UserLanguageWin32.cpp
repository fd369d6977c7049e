#include "session/UserLanguage.h"

#include <QLocale>

// Windows: the user's display languages, as the system lists them.
QStringList UserLanguage::WantedBySystem() { return QLocale::system().uiLanguages(); }
