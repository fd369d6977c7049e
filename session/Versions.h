#pragma once

#include "catalogue/CatalogueChoice.h"

#include <QString>
#include <QStringList>

// The program's version, as its build gives it ("3.1").
QString ProgramVersion();

// What --version prints, one line each: the program and its version, the
// toolkit's and the catalogue library's versions, and the catalogue in use
// (its file and version, or why it does not open; which one it is when the
// user installed it).
QStringList VersionLines(const QString& programName, const CatalogueChoice& catalogue);
