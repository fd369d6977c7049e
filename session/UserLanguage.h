#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QProcessEnvironment;

// The language the user reads, as the system says it, and the translations
// that put the program's texts into it. The program's English is the source
// of every text: under an English or a C locale, or a language no
// translation is shipped for, nothing is loaded and every text stays as it
// is. A text a translation lacks stays English too, never empty.
//
// The translations are files beside the executable: translations/
// zuda-link_<language>.qm, and Qt's own (qtbase_<language>.qm, the buttons
// of the message boxes) from the same folder or else from where the toolkit
// keeps them.
class UserLanguage {
public:
    // The languages the user asked for, most wanted first, as locale names
    // ("de_DE", "zh_CN", "en"). On Linux and macOS, from the environment as
    // gettext reads it: the locale of messages is the first of LC_ALL,
    // LC_MESSAGES and LANG that is set; a C or POSIX locale (or none) means
    // the program's own English and nothing else; otherwise the list in
    // LANGUAGE comes first, then that locale. Every system's rules are plain
    // functions, tested everywhere.
    static QStringList WantedByEnvironment(const QProcessEnvironment& environment);
    // The same from the system the program runs on: the environment on Linux
    // and macOS, the user's display languages on Windows.
    static QStringList WantedBySystem();

    // The translation to load for the first wanted language the program can
    // speak, from the languages it has translations for ("de", "zh_CN"): the
    // same language and script (de_AT takes "de", zh_SG takes "zh_CN", zh_TW
    // does not). English (wanted or met first) gives an empty answer, as does
    // a list with none of the available languages.
    static QString Choose(const QStringList& wanted, const QStringList& available);

    // The languages translations/ in folder holds a translation for.
    static QStringList Available(const QString& folder);

    // Installs the translation chosen for the system's languages from the
    // translations/ folder in programFolder, with Qt's own for the same
    // language, into app (the translators become its children). Returns the
    // language loaded, or an empty text when the program stays English.
    static QString Install(QCoreApplication& app, const QString& programFolder);
};
