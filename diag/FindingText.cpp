#include "diag/FindingText.h"

#include <QJsonObject>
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

QString FindingsAsText(const QList<Finding>& findings) {
    QString text;
    for (const Finding& finding : findings) {
        const QString mark = finding.kind == Finding::Kind::Problem ? QStringLiteral("PROBLEM: ")
                             : finding.kind == Finding::Kind::Good  ? QStringLiteral("OK: ")
                                                                    : QStringLiteral("NOTE: ");
        text += mark + finding.cause + u'\n';
        qsizetype widest = 0;
        for (const Fact& fact : finding.facts) {
            widest = std::max(widest, fact.name.size());
        }
        for (const Fact& fact : finding.facts) {
            text += QStringLiteral("    %1  %2\n")
                        .arg(fact.name + u':', -static_cast<int>(widest + 1))
                        .arg(fact.value);
        }
        if (!finding.fix.isEmpty()) {
            text += QStringLiteral("  Fix: ") + finding.fix + u'\n';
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
