#pragma once

// A small terminal that takes what a program writes to it (UTF-8 text, \r,
// \n, the cursor moves ESC[nA and ESC[nB, the erasures ESC[K and ESC[J) and
// keeps the lines it would show. It wraps as soon as a line fills the last
// column, as the strictest terminals do, and records every wrap, so a test
// sees whether a line was drawn too long for the width. Its screen is as
// tall as needed: nothing scrolls out of it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>

class TerminalModel {
public:
    explicit TerminalModel(int columns) : columns(columns) {}

    // What was written, in one piece or several; a piece ends after a whole
    // character.
    void Feed(const QByteArray& bytes) {
        for (const QChar character : QString::fromUtf8(bytes)) {
            Take(character);
        }
    }

    // The user made the window narrower or wider. The lines are cut to the
    // new width and not reflowed, as most terminals do.
    void Resize(int newColumns) {
        columns = newColumns;
        for (QString& line : lines) {
            line.truncate(columns);
        }
        column = std::min(column, columns - 1);
    }

    // The screen's lines, top to bottom, without their trailing blanks; the
    // cursor's line is the last unless the cursor went up.
    QStringList Screen() const {
        QStringList shown;
        for (const QString& line : lines) {
            shown.append(Trimmed(line));
        }
        return shown;
    }
    int CursorRow() const { return row; }
    // The lines, as they stood, that a character wrapped onto the next line.
    const QStringList& WrappedLines() const { return wrapped; }
    // Escape sequences this model does not know, which a test takes as a
    // fault.
    const QStringList& UnknownSequences() const { return unknown; }

private:
    static QString Trimmed(const QString& line) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == u' ') {
            --end;
        }
        return line.left(end);
    }

    QString& Line(int at) {
        while (lines.size() <= at) {
            lines.append(QString());
        }
        return lines[at];
    }

    void Take(QChar character) {
        if (!sequence.isEmpty()) {
            sequence += character;
            // ESC [ parameters, then one final letter.
            if (sequence.size() == 2 && character != u'[') {
                unknown.append(sequence);
                sequence.clear();
            } else if (sequence.size() > 2 && character.isLetter()) {
                Perform(sequence);
                sequence.clear();
            }
            return;
        }
        if (character == u'\x1b') {
            sequence = character;
        } else if (character == u'\r') {
            column = 0;
        } else if (character == u'\n') {
            // As a terminal's line discipline sends it: a new line, column 0.
            ++row;
            column = 0;
            Line(row);
        } else if (character.unicode() >= 0x20) {
            QString& line = Line(row);
            if (line.size() <= column) {
                line += QString(column - line.size() + 1, u' ');
            }
            line[column] = character;
            ++column;
            if (column >= columns) {
                wrapped.append(line);
                ++row;
                column = 0;
                Line(row);
            }
        }
    }

    void Perform(const QString& escape) {
        const QChar command = escape.back();
        const QString parameter = escape.mid(2, escape.size() - 3);
        bool numeric = true;
        const int count = parameter.isEmpty() ? 0 : parameter.toInt(&numeric);
        if (!numeric) {
            unknown.append(escape);
            return;
        }
        if (command == u'A') {
            row = std::max(0, row - std::max(count, 1));
        } else if (command == u'B') {
            row += std::max(count, 1);
            Line(row);
        } else if (command == u'K' && count == 0) {
            Line(row).truncate(column);
        } else if (command == u'J' && count == 0) {
            Line(row).truncate(column);
            while (lines.size() > row + 1) {
                lines.removeLast();
            }
        } else {
            unknown.append(escape);
        }
    }

    int columns;
    QStringList lines{QString()};
    int row = 0;
    int column = 0;
    QString sequence;
    QStringList wrapped;
    QStringList unknown;
};
