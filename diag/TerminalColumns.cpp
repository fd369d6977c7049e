/*
 * Counts a text's terminal width per code point (toUcs4, so a surrogate pair counts once): two
 * columns for a code point in one of the listed ranges, one for any other. PadToColumns pads with
 * trailing blanks from that count.
 */
#include "diag/TerminalColumns.h"

#include <QList>

qsizetype DisplayColumns(QStringView text) {
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QString PadToColumns(const QString& text, qsizetype columns) {
    const qsizetype taken = DisplayColumns(text);
    // A text already at or past the width comes back unchanged, never cut; "ab" padded to 5
    // columns gets 3 blanks.
    return taken >= columns ? text : text + QString(columns - taken, u' ');
}
