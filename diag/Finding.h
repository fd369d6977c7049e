#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// One thing the diagnosis learned about the machine, the cable or the
// installation, as data: the front ends render it (text, JSON, a box).
// A fact's name is a stable label scripts may read: it is written as the
// English source text, marked with QT_TRANSLATE_NOOP("Fact", ...), and
// translated only where the findings are shown as text.
struct Fact {
    QString name;
    QString value;
};

struct Finding {
    enum class Kind {
        Good,    // works as it should
        Problem, // stops the program from working; fix says how to mend it
        Note,    // worth knowing, stops nothing
    };
    Kind kind = Kind::Note;
    QString topic; // a short, stable key for scripts: "cable", "driver", "permission", ...
    QString cause; // what is the case, in plain words
    QString fix;   // what to do about it; empty when nothing is to be done
    QList<Fact> facts;
};

// What a diagnosis concluded about the cable.
enum class CableVerdict {
    Usable,       // the port opens at 19200 8N1
    Missing,      // no USB device with the cable's identifiers
    PortUnusable, // the cable is there, its port cannot be used
};

// No USB device with the cable's identifiers is connected, on any system;
// fix says where the system lists the cable once it sees it.
inline Finding CableMissingFinding(const QString& fix) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("cable");
    finding.cause = QCoreApplication::translate("Finding", "No USB device with the link cable's identifiers "
                                                           "(10c4:ea60 or 10c8:ea61) is connected.");
    finding.fix = fix;
    return finding;
}
