#pragma once

#include "cli/Console.h"

#include <QString>

// One device's lines on the console: as they are when one device is written,
// each starting with its cable's name when several are written at once.
class CableOutput {
public:
    explicit CableOutput(ConsoleOutput& console, QString label = {}) : console(console), label(std::move(label)) {}

    void Message(const QString& line) { console.Message(Labelled(line)); }
    void Result(const QString& line) { console.Result(Labelled(line)); }
    std::optional<QString> Ask(const QString& question) { return console.Ask(Labelled(question)); }
    ConsoleOutput& Console() { return console; }
    const QString& Label() const { return label; }

private:
    QString Labelled(const QString& line) const {
        return label.isEmpty() ? line : QStringLiteral("[%1] %2").arg(label, line);
    }

    ConsoleOutput& console;
    const QString label;
};
