#pragma once

#include "diag/Finding.h"

#include <QJsonArray>
#include <QString>

// Findings as a person reads them: each cause, its facts indented under it,
// and the fix.
QString FindingsAsText(const QList<Finding>& findings);
// Findings as a script reads them: objects of kind, topic, cause, fix and
// facts (an array of {name, value}, in order).
QJsonArray FindingsAsJson(const QList<Finding>& findings);
QString KindName(Finding::Kind kind);
