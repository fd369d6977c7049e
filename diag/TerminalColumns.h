#pragma once

#include <QString>
#include <QStringView>

// How many columns of a terminal a text takes: the wide characters of
// Chinese, Japanese and Korean take two each, every other one. What lines up
// text on a terminal (the findings' facts, the progress line) counts these,
// not characters, so that it stays lined up in every language.
qsizetype DisplayColumns(QStringView text);

// The text padded with blanks on the right to take at least columns columns.
QString PadToColumns(const QString& text, qsizetype columns);
