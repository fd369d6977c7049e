// The pseudo-translation the language tests run both front ends under: every
// translated text comes out between markers, so that a text left outside
// them is one that did not go through the translation.
#pragma once

#include <QChar>
#include <QString>

#include <algorithm>

namespace pseudo_translation {

inline const QChar Open(0x27E6);  // ⟦
inline const QChar Close(0x27E7); // ⟧

inline QString Marked(const QString& text) { return Open + text + Close; }

// What is left of a text once every marked text is taken out (a blank in its
// place). A translated text may hold another (a name filled into a
// sentence), and a marked text may run over several lines: the markers nest.
inline QString OutsideMarkers(const QString& text) {
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == Open) {
            ++depth;
        } else if (c == Close) {
            depth = std::max(depth - 1, 0);
            rest += u' ';
        } else if (depth == 0) {
            rest += c;
        }
    }
    return rest;
}

} // namespace pseudo_translation
