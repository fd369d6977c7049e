/*
 * Works out which translation the program loads. Locale names come from the environment or the
 * system and are normalised by LocaleName. Choose matches them against the .qm files that
 * Available finds under translations/, and Install loads that match and Qt's own texts into the
 * application. At every step an empty result means the program stays English.
 */
#include "session/UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

namespace {

constexpr const char* ProgramFilePrefix = "zuda-link_";
constexpr const char* TranslationsFolder = "translations";

// "de_DE.UTF-8@euro" → "de_DE"; "zh-CN" → "zh_CN".
QString LocaleName(QString name) {
    // The '@' modifier is cut before the codeset, so a dot inside a modifier never decides where
    // the name ends.
    if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
        name.truncate(at);
    }
    if (const qsizetype at = name.indexOf(u'.'); at >= 0) {
        name.truncate(at);
    }
    name.replace(u'-', u'_');
    return name.trimmed();
}

bool IsCLocale(const QString& name) {
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

bool IsEnglish(const QLocale& locale) { return locale.language() == QLocale::English; }

} // namespace

QStringList UserLanguage::WantedByEnvironment(const QProcessEnvironment& environment) {
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment.value(QString::fromLatin1(variable));
        if (!messages.isEmpty()) {
            break;
        }
    }
    messages = LocaleName(messages);
    // LANGUAGE is read only when a real messages locale is set: with LANG=C and LANGUAGE=de the
    // result is empty.
    if (IsCLocale(messages)) {
        return {};
    }
    QStringList wanted;
    for (const QString& entry : environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts)) {
        if (const QString name = LocaleName(entry); !IsCLocale(name)) {
            wanted.append(name);
        }
    }
    // The messages locale always comes last, even when LANGUAGE already named it; duplicates are
    // harmless, because Choose stops at the first match.
    wanted.append(messages);
    return wanted;
}

QString UserLanguage::Choose(const QStringList& wanted, const QStringList& available) {
    for (const QString& entry : wanted) {
        const QString name = LocaleName(entry);
        const QLocale locale(name);
        // A name QLocale does not know gives the C locale and is skipped, so one unreadable entry
        // does not end the search.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
            continue;
        }
        // English is checked before availability: with wanted "en", "de" the answer is empty even
        // when "de" is shipped.
        if (IsEnglish(locale)) {
            return {};
        }
        if (available.contains(name)) {
            return name;
        }
        for (const QString& have : available) {
            const QLocale offered(have);
            if (offered.language() == locale.language() && offered.script() == locale.script()) {
                return have;
            }
        }
    }
    return {};
}

QStringList UserLanguage::Available(const QString& folder) {
    const QString prefix = QString::fromLatin1(ProgramFilePrefix);
    QStringList languages;
    const QDir translations(QDir(folder).filePath(QString::fromLatin1(TranslationsFolder)));
    for (const QString& file : translations.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        // The prefix and the three characters of ".qm" are cut off, so "zuda-link_pt_BR.qm" gives
        // "pt_BR". The list is in file-name order, and a missing folder gives an empty list.
        languages.append(file.mid(prefix.size(), file.size() - prefix.size() - 3));
    }
    return languages;
}

QString UserLanguage::Install(QCoreApplication& app, const QString& programFolder) {
    // Under English or a C locale nothing is looked at on the disk.
    const QStringList wanted = WantedBySystem();
    const QString language = wanted.isEmpty() ? QString() : Choose(wanted, Available(programFolder));
    if (language.isEmpty()) {
        return {};
    }
    const QString folder = QDir(programFolder).filePath(QString::fromLatin1(TranslationsFolder));
    auto* program = new QTranslator(&app);
    if (!program->load(QString::fromLatin1(ProgramFilePrefix) + language, folder)) {
        delete program;
        return {};
    }
    // Qt's own texts (Yes, No, Cancel): shipped beside the program where the
    // system has no copy (Windows), else the toolkit's.
    auto* toolkit = new QTranslator(&app);
    const QString toolkitFile = QStringLiteral("qtbase_") + language;
    if (toolkit->load(toolkitFile, folder) ||
        toolkit->load(toolkitFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit);
    } else {
        delete toolkit;
    }
    // It is installed after the toolkit's translator, so Qt searches the program's translation
    // first for any text both of them hold.
    QCoreApplication::installTranslator(program);
    return language;
}
