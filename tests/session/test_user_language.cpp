// Which language the program speaks: the system's wish read as gettext reads
// it, the first wished language the program has a translation for, English
// where none fits; and the translation installed from beside the program,
// where a text it lacks stays English.
#include "session/UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

QProcessEnvironment Environment(const QStringList& settings) {
    QProcessEnvironment environment;
    for (const QString& setting : settings) {
        const qsizetype at = setting.indexOf(u'=');
        environment.insert(setting.left(at), setting.mid(at + 1));
    }
    return environment;
}

const QStringList Shipped{"de", "zh_CN"};

// The first finished entry of a translation file: context, source, translation.
struct Entry {
    QString context, source, translation;
};
Entry FirstFinishedEntry(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader reader(&in);
    Entry entry;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == u"name") {
            entry.context = reader.readElementText();
        } else if (reader.name() == u"source") {
            entry.source = reader.readElementText();
        } else if (reader.name() == u"translation" && reader.attributes().value(QLatin1String("type")).isEmpty()) {
            entry.translation = reader.readElementText();
            if (!entry.translation.isEmpty() && !entry.source.contains(u'\n')) {
                return entry;
            }
        }
    }
    return {};
}

} // namespace

class TestUserLanguage : public QObject {
    Q_OBJECT

private slots:
    void chosenFromTheEnvironment_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("Austrian German, another encoding")
            << QStringList{"LANG=de_AT.ISO-8859-15@euro"} << "de";
        QTest::newRow("Chinese") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN";
        QTest::newRow("Chinese of Singapore: the same script") << QStringList{"LANG=zh_SG.UTF-8"} << "zh_CN";
        QTest::newRow("Chinese of Taiwan: another script") << QStringList{"LANG=zh_TW.UTF-8"} << "";
        QTest::newRow("nothing set") << QStringList{} << "";
        QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << "";
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << "";
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "";
        QTest::newRow("no translation for French") << QStringList{"LANG=fr_FR.UTF-8"} << "";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=zh_CN.UTF-8"} << "zh_CN";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=zh_CN.UTF-8"} << "de";
        QTest::newRow("LC_ALL=C before everything")
            << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8", "LANGUAGE=de"} << "";
        QTest::newRow("LANGUAGE before the locale")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=zh_CN"} << "zh_CN";
        QTest::newRow("LANGUAGE passed over under C") << QStringList{"LANG=C", "LANGUAGE=de"} << "";
        QTest::newRow("LANGUAGE: the first the program speaks")
            << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:it:de:zh_CN"} << "de";
        QTest::newRow("LANGUAGE: English first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "";
        QTest::newRow("LANGUAGE empty entries") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=::de"} << "de";
    }
    void chosenFromTheEnvironment() {
        QFETCH(QStringList, settings);
        QFETCH(QString, chosen);
        QCOMPARE(UserLanguage::Choose(UserLanguage::WantedByEnvironment(Environment(settings)), Shipped), chosen);
    }

    // Windows hands out its display languages with hyphens and scripts.
    void chosenFromWindowsDisplayLanguages_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "en-US"} << "zh_CN";
        QTest::newRow("Traditional Chinese") << QStringList{"zh-Hant-TW", "en-US"} << "";
        QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de";
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("none known, then German") << QStringList{"ja-JP", "de-DE"} << "de";
    }
    void chosenFromWindowsDisplayLanguages() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(UserLanguage::Choose(wanted, Shipped), chosen);
    }

    // The build puts the program's translations beside it; each is found.
    void theBuildShipsEveryLanguage() {
        QCOMPARE(UserLanguage::Available(QStringLiteral(ZUDA_RUNTIME_DIR)), Shipped);
    }

    // Installed from the program's folder: a translated text comes out in the
    // language, a text the translation lacks comes out in English, and under
    // a C locale nothing is installed at all.
    void installedFromBesideTheProgram() {
        const Entry entry = FirstFinishedEntry(QStringLiteral(ZUDA_SOURCE_DIR "/resources/translations/zuda-link_de.ts"));
        QVERIFY2(!entry.translation.isEmpty(), "no translated entry in the German file");
        const QByteArray context = entry.context.toUtf8();
        const QByteArray source = entry.source.toUtf8();

        qputenv("LANG", "C.UTF-8");
        QCOMPARE(UserLanguage::Install(*QCoreApplication::instance(), QStringLiteral(ZUDA_RUNTIME_DIR)), QString());
        QCOMPARE(QCoreApplication::translate(context, source), entry.source);

        qputenv("LANG", "de_DE.UTF-8");
        QCOMPARE(UserLanguage::Install(*QCoreApplication::instance(), QStringLiteral(ZUDA_RUNTIME_DIR)),
                 QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate(context, source), entry.translation);
        QCOMPARE(QCoreApplication::translate(context, "A text no translation has"),
                 QStringLiteral("A text no translation has"));
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        qputenv("LANG", "C.UTF-8");
    }

    // A folder without translations (a program copied alone) stays English.
    void aFolderWithoutTranslationsStaysEnglish() {
        QTemporaryDir empty;
        qputenv("LANG", "de_DE.UTF-8");
        QCOMPARE(UserLanguage::Install(*QCoreApplication::instance(), empty.path()), QString());
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
        qputenv("LANG", "C.UTF-8");
    }
};

QTEST_GUILESS_MAIN(TestUserLanguage)
#include "test_user_language.moc"
