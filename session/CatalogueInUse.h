#pragma once

#include "catalogue/CatalogueChoice.h"

#include <QString>

// The catalogue the window and the command line use, chosen in this one
// place for both: givenFolder (--catalogue DIR, empty when not given), else
// the catalogue the user installed when it opens and reads, else the one in
// programFolder (beside the executable, with its trailing separator). The
// user's data and cache folders are the system's usual ones.
CatalogueChoice ChooseCatalogueInUse(const QString& givenFolder, const QString& programFolder);
