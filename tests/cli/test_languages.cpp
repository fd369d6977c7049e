// zuda-link-cli in its user's language, run as a user runs it: under German
// and Chinese every command ends with the status it has under a C locale and
// its --json output has the same keys and fixed values, while the texts a
// person reads change; and under a pseudo-translation, which wraps every
// translated text in markers, no English text is left anywhere a person
// reads: a text added without the translation call shows up here.
#include "tests/support/CliRig.h"
#include "tests/support/PseudoTranslation.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;

namespace {


// One run of a command line, with what it needs around it.
struct Case {
    QStringList arguments;
    // A simulated device to talk to: its port is put where "PORT" stands.
    bool withEsc = false;
    bool json = false;
};

} // namespace

Q_DECLARE_METATYPE(Case)

namespace {

QStringList WithPort(QStringList arguments, const QString& port) {
    for (QString& argument : arguments) {
        if (argument == QStringLiteral("PORT")) {
            argument = port;
        }
    }
    return arguments;
}

QString DemoFile(const QString& name) { return RuntimeDirectory() + "/Firmware/" + name; }

// The commands a person runs, each in a way that ends quickly: help, usage
// errors, listings, checks, doctor, the catalogue, identify, a refused write.
const QList<QPair<const char*, Case>>& Cases() {
    static const QList<QPair<const char*, Case>> cases{
        {"help", {{"--help"}}},
        {"ports help", {{"ports", "--help"}}},
        {"identify help", {{"identify", "--help"}}},
        {"write help", {{"write", "--help"}}},
        {"doctor help", {{"doctor", "--help"}}},
        {"check help", {{"check", "--help"}}},
        {"catalogue help", {{"catalogue", "--help"}}},
        {"unknown command", {{"frobnicate"}}},
        {"missing option", {{"write", "--device", "esc"}}},
        {"version", {{"--version"}}},
        {"ports", {{"ports"}}},
        {"check", {{"check", DemoFile("DemoEsc45A_V1_0.zvc")}}},
        {"check json", {{"check", DemoFile("DemoEsc45A_V1_0.zvc"), "--json"}, false, true}},
        {"check refused", {{"check", DemoFile("ProgramCard_V1_0.xup"), "--protocol", "records"}}},
        {"check missing", {{"check", "/nonexistent/Esc.zvc"}}},
        {"doctor", {{"doctor"}}},
        {"doctor json", {{"doctor", "--json"}, false, true}},
        {"catalogue show", {{"catalogue", "show"}}},
        {"catalogue show json", {{"catalogue", "show", "--json"}, false, true}},
        {"catalogue install refused", {{"catalogue", "install", "/nonexistent"}}},
        {"identify", {{"identify", "--device", "esc", "--port", "PORT"}, true}},
        {"identify json", {{"identify", "--device", "esc", "--port", "PORT", "--json"}, true, true}},
        {"identify nothing there", {{"identify", "--device", "esc", "--port", "/nonexistent/tty"}}},
        {"write refused", {{"write", "--device", "esc", "--port", "PORT", "--firmware", "NoSuchFirmware"}, true}},
        {"write of another model", {{"write", "--device", "esc", "--port", "PORT", "--firmware", "DemoEsc80A_V2_0"},
                                    true}},
    };
    return cases;
}

// The structure of a JSON document, without the texts a person reads: every
// key, and every value that is not a free text (numbers, booleans, null, and
// the short fixed words programs compare).
QStringList Shape(const QJsonValue& value, const QString& path = {}) {
    QStringList shape;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            shape += Shape(it.value(), path + u'/' + it.key());
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype at = 0; at < array.size(); ++at) {
            shape += Shape(array[at], path + u'/' + QString::number(at));
        }
    } else if (value.isString()) {
        // A fixed value is one word of lower-case letters ("esc", "written").
        static const QRegularExpression fixedWord(QStringLiteral("^[a-z][a-z-]*$"));
        shape += fixedWord.match(value.toString()).hasMatch() ? path + u'=' + value.toString() : path + u'~';
    } else {
        shape += path + u'=' + QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    }
    return shape;
}

QStringList JsonShape(const QString& output) {
    QStringList shape;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            return {QStringLiteral("not JSON: ") + line};
        }
        shape += Shape(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    }
    return shape;
}

// A program folder of the test's own: the built command line beside a
// translations folder that holds the given files, and the demo catalogue.
class ProgramCopy {
public:
    ProgramCopy() {
        QFile::copy(Program(), Path());
        QFile::setPermissions(Path(), QFile::permissions(Program()));
        QDir(folder.path()).mkdir("translations");
        QDir(folder.path()).mkdir("Firmware");
        QFile::copy(RuntimeDirectory() + "/ProductData.db", folder.path() + "/ProductData.db");
        for (const QString& name : QDir(RuntimeDirectory() + "/Firmware").entryList(QDir::Files)) {
            QFile::copy(DemoFile(name), folder.path() + "/Firmware/" + name);
        }
    }
    QString Path() const { return folder.path() + "/zuda-link-cli"; }
    QString Translations() const { return folder.path() + "/translations"; }

private:
    QTemporaryDir folder;
};

Finished Run(const QString& program, const QStringList& arguments, const QString& language) {
    QProcessEnvironment environment = CleanEnvironment();
    environment.insert("LANG", language);
    environment.remove("LANGUAGE");
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    finished.ended = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    finished.exitCode = process.exitCode();
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// Runs a case: with a simulated ESC behind a pseudo-terminal where it asks for one.
Finished RunCase(const QString& program, const Case& c, const QString& language) {
    if (!c.withEsc) {
        return Run(program, c.arguments, language);
    }
    // Hardware of one model running another's firmware: identify says both,
    // and a write asks first.
    SimulatedLink link(Kind::Esc, Esc45RunningEsc80);
    return Run(program, WithPort(c.arguments, link.Port()), language);
}

// The pseudo-translation of a translation file: every entry's translation
// is its source text in markers.
bool WritePseudoTranslation(const QString& source, const QString& target) {
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        return false;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    QString lastSource;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"source") {
                lastSource = reader.readElementText();
                writer.writeTextElement(QStringLiteral("source"), lastSource);
                continue;
            }
            if (reader.name() == u"translation") {
                reader.readElementText();
                writer.writeTextElement(QStringLiteral("translation"), pseudo_translation::Marked(lastSource));
                continue;
            }
            writer.writeStartElement(reader.name().toString());
            writer.writeAttributes(reader.attributes());
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            writer.writeCharacters(reader.text().toString());
        }
    }
    writer.writeEndDocument();
    return !reader.hasError();
}

bool Compile(const QString& ts, const QString& qm) {
    QProcess lrelease;
    lrelease.start(QStringLiteral(ZUDA_LRELEASE), {"-silent", ts, "-qm", qm});
    return lrelease.waitForFinished(60000) && lrelease.exitCode() == 0 && QFile::exists(qm);
}

// Words of a line outside the markers that are English a person reads. What
// may stay: names (of commands, options, files, models, programs, the
// product), numbers, paths, and the symbols around them.
QStringList EnglishLeft(const QString& rest, const QSet<QString>& names) {
    QStringList left;
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z']+"));
    static const QRegularExpression punctuationAround(QStringLiteral("^[\"'(,.:;!?]+|[\"'),.:;!?]+$"));
    static const QRegularExpression notProse(QStringLiteral("[-/\\\\._:=@%<>|\\[\\]0-9\"]"));
    for (QString token : rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // Options, paths, file names, versions, identifiers: not prose. A
        // word's own punctuation ("Device:") does not make it one.
        token.remove(punctuationAround);
        if (token.contains(notProse)) {
            continue;
        }
        for (auto match = word.globalMatch(token); match.hasNext();) {
            const QString found = match.next().captured();
            if (!names.contains(found)) {
                left.append(found);
            }
        }
    }
    return left;
}

} // namespace

class TestCliLanguages : public QObject {
    Q_OBJECT

private slots:
    // The same statuses and the same JSON in every language; the texts change.
    void sameStatusAndKeysInEveryLanguage_data() {
        QTest::addColumn<Case>("c");
        QTest::addColumn<QString>("language");
        for (const auto& [name, c] : Cases()) {
            for (const char* language : {"de_DE.UTF-8", "zh_CN.UTF-8"}) {
                QTest::addRow("%s, %s", name, language) << c << QString::fromLatin1(language);
            }
        }
    }
    void sameStatusAndKeysInEveryLanguage() {
        QFETCH(Case, c);
        QFETCH(QString, language);
        const Finished english = RunCase(Program(), c, QStringLiteral("C.UTF-8"));
        const Finished translated = RunCase(Program(), c, language);
        QVERIFY2(english.ended && translated.ended, qPrintable(Explain(translated)));
        QCOMPARE(translated.exitCode, english.exitCode);
        if (c.json) {
            QCOMPARE(JsonShape(translated.out), JsonShape(english.out));
        }
        // Help and usage errors are all words: there the language must show.
        if (c.arguments.contains("--help") || english.exitCode == 2) {
            QVERIFY2(translated.out + translated.err != english.out + english.err, qPrintable(translated.out));
        }
    }

    // The window's --version answers without a window, in the user's language too.
    void windowVersionInTheLanguage() {
        const Finished english = Run(QStringLiteral(ZUDA_WINDOW), {"--version"}, QStringLiteral("C.UTF-8"));
        const Finished german = Run(QStringLiteral(ZUDA_WINDOW), {"--version"}, QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(english.ended && english.exitCode == 0, qPrintable(Explain(english)));
        QVERIFY2(german.ended && german.exitCode == 0, qPrintable(Explain(german)));
        QVERIFY2(german.out != english.out, qPrintable(german.out));
    }

    // Under a language the program has no translation for, or English, the
    // program's own English, exactly.
    void englishWhereNoTranslationIs_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("languageList");
        QTest::newRow("French") << "fr_FR.UTF-8" << "";
        QTest::newRow("English") << "en_GB.UTF-8" << "";
        QTest::newRow("German after English") << "de_DE.UTF-8" << "en:de";
        QTest::newRow("C beats LANGUAGE") << "C" << "de";
    }
    void englishWhereNoTranslationIs() {
        QFETCH(QString, lang);
        QFETCH(QString, languageList);
        const Finished english = Run(Program(), {"--help"}, QStringLiteral("C.UTF-8"));
        QProcessEnvironment environment = CleanEnvironment();
        environment.insert("LANG", lang);
        environment.insert("LANGUAGE", languageList);
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        const Finished run = RunCli({"--help"}, environment);
        QCOMPARE(run.out, english.out);
    }

    // Under the pseudo-translation, whatever the program prints for a
    // person is translated text, names or numbers.
    void noEnglishLeftUnderPseudoTranslation() {
        ProgramCopy copy;
        const QString pseudo = copy.Translations() + "/pseudo.ts";
        QVERIFY(WritePseudoTranslation(QStringLiteral(ZUDA_SOURCE_DIR "/resources/translations/zuda-link_de.ts"),
                                       pseudo));
        QVERIFY(Compile(pseudo, copy.Translations() + "/zuda-link_de.qm"));

        // Names: the program's and the product's, the commands and the
        // catalogue's devices and files, which stay as they are.
        const QSet<QString> names{"zuda", "link", "cli", "Zelvonar", "Zadere", "TARVO", "USB", "Zuda",
                                  "Demo", "ESC", "SQLCipher", "SQLite", "Qt", "ports", "identify", "write",
                                  "doctor", "check", "catalogue", "install", "restore", "show", "help",
                                  "esc", "card", "records", "blocks", "frobnicate", "udev", "dialout",
                                  "cp210x", "usbserial", "sudo", "usermod", "aG", "USER", "json"};
        QStringList failures;
        for (const auto& [name, c] : Cases()) {
            if (c.json) {
                continue;
            }
            const Finished run = RunCase(copy.Path(), c, QStringLiteral("de_DE.UTF-8"));
            QVERIFY2(run.ended, name);
            for (const QString& stream : {run.out, run.err}) {
                for (const QString& line : pseudo_translation::OutsideMarkers(stream).split(u'\n', Qt::SkipEmptyParts)) {
                    if (const QStringList left = EnglishLeft(line, names); !left.isEmpty()) {
                        failures.append(QStringLiteral("%1: %2   [%3]").arg(name, line, left.join(u' ')));
                    }
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestCliLanguages)
#include "test_languages.moc"
