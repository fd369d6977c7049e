#include "diag/FindingText.h"
#include "diag/TerminalColumns.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

QString KindName(Finding::Kind kind) {
    switch (kind) {
    case Finding::Kind::Good:
        return QStringLiteral("good");
    case Finding::Kind::Problem:
        return QStringLiteral("problem");
    case Finding::Kind::Note:
        break;
    }
    return QStringLiteral("note");
}

namespace {

// A finding's first line, with %1 for its cause.
QString FirstLine(Finding::Kind kind) {
    switch (kind) {
    case Finding::Kind::Problem:
        //: The first line of a finding that stops the program; %1 is what was found.
        return QCoreApplication::translate("FindingText", "PROBLEM: %1");
    case Finding::Kind::Good:
        //: The first line of a finding of what works; %1 is what was found.
        return QCoreApplication::translate("FindingText", "OK: %1");
    case Finding::Kind::Note:
        break;
    }
    //: The first line of a finding worth knowing; %1 is what was found.
    return QCoreApplication::translate("FindingText", "NOTE: %1");
}

} // namespace

QString FindingsAsText(const QList<Finding>& findings) {
    QString text;
    for (const Finding& finding : findings) {
        text += FirstLine(finding.kind).arg(finding.cause) + u'\n';
        // The names are the facts' stable labels; a person reads them in
        // the user's language, lined up by the widest.
        QStringList names;
        qsizetype widest = 0;
        for (const Fact& fact : finding.facts) {
            names << QCoreApplication::translate("Fact", fact.name.toUtf8().constData());
            widest = std::max(widest, DisplayColumns(names.constLast()));
        }
        for (qsizetype index = 0; index < finding.facts.size(); ++index) {
            text += QStringLiteral("    %1  %2\n")
                        .arg(PadToColumns(names.at(index) + u':', widest + 1), finding.facts.at(index).value);
        }
        if (!finding.fix.isEmpty()) {
            //: How to mend a problem; %1 is what to do.
            text += QStringLiteral("  ") + QCoreApplication::translate("FindingText", "Fix: %1").arg(finding.fix) +
                    u'\n';
        }
    }
    return text;
}

QJsonArray FindingsAsJson(const QList<Finding>& findings) {
    QJsonArray array;
    for (const Finding& finding : findings) {
        QJsonArray facts;
        for (const Fact& fact : finding.facts) {
            facts.append(
                QJsonObject{{QStringLiteral("name"), fact.name}, {QStringLiteral("value"), fact.value}});
        }
        array.append(QJsonObject{{QStringLiteral("kind"), KindName(finding.kind)},
                                 {QStringLiteral("topic"), finding.topic},
                                 {QStringLiteral("cause"), finding.cause},
                                 {QStringLiteral("fix"), finding.fix},
                                 {QStringLiteral("facts"), facts}});
    }
    return array;
}
