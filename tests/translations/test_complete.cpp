// The translation files match the code and are whole: lupdate run over the
// sources changes nothing in them (no text of the code is missing, none is
// left over), no entry is unfinished, and every translation keeps what the
// program fills in or acts on: the numbered places (%1), the keyboard
// shortcut (&), the line breaks at its ends.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Three checks run over every .ts file in resources/translations of the source tree. The first
// requires exactly two such files. The second runs the update script over copies of them and
// requires each copy to come back byte for byte as committed. The third parses each file's XML
// into messages and compares every translation with its source. Faults in the third check are
// gathered into one list, so a single run reports all of them, each named as context/source.
const QString SourceDir = QStringLiteral(ZUDA_SOURCE_DIR);

// Sorted by name, so each call yields the same order; filesMatchTheCode relies on this to pair
// each copy with its committed file by index. A missing folder gives an empty list.
QStringList TranslationFiles() {
    QStringList files;
    const QDir folder(SourceDir + "/resources/translations");
    for (const QString& name : folder.entryList({"*.ts"}, QDir::Files, QDir::Name)) {
        files.append(folder.filePath(name));
    }
    return files;
}

// A file that cannot be opened reads as an empty array instead of stopping the test.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Message {
    QString context, source, translation, type;
};

// The context comes from the latest <name> element and is stamped into each message when its
// <message> starts. The message is appended only at the matching end tag, so its source and
// translation are filled by then. A translation's type attribute, such as unfinished or obsolete,
// is kept as read. An unopenable file gives an empty list, which the caller's QVERIFY then
// rejects.
QList<Message> Messages(const QString& path) {
    QFile file(path);
    QList<Message> messages;
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader reader(&file);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"name") {
                context = reader.readElementText();
            } else if (reader.name() == u"message") {
                message = Message{context, {}, {}, {}};
            } else if (reader.name() == u"source") {
                message.source = reader.readElementText();
            } else if (reader.name() == u"translation") {
                message.type = reader.attributes().value(QLatin1String("type")).toString();
                message.translation = reader.readElementText();
            }
        } else if (reader.isEndElement() && reader.name() == u"message") {
            messages.append(message);
        }
    }
    return messages;
}

// The numbered places of a text, sorted: "%1 of %2" → 1 2.
QStringList Places(const QString& text) {
    QStringList places;
    // The optional L is captured with the digits, so "%L1" and "%1" count as different places.
    // Sorting lets languages reorder places: "%2 then %1" and "%1 then %2" both give 1 2.
    static const QRegularExpression place(QStringLiteral("%(L?\\d+)"));
    for (auto match = place.globalMatch(text); match.hasNext();) {
        places.append(match.next().captured(1));
    }
    places.sort();
    return places;
}

// A single & marks the shortcut letter; && is an ampersand.
qsizetype Shortcuts(QString text) { return text.remove(QStringLiteral("&&")).count(u'&'); }

// For "\n\nText\n" this gives 2, and TrailingBreaks gives 1. A text made only of breaks, such as
// "\n\n", gives 2 from both.
qsizetype LeadingBreaks(const QString& text) {
    qsizetype count = 0;
    while (count < text.size() && text[count] == u'\n') {
        ++count;
    }
    return count;
}
qsizetype TrailingBreaks(const QString& text) {
    qsizetype count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == u'\n') {
        ++count;
    }
    return count;
}

} // namespace

class TestTranslationsComplete : public QObject {
    Q_OBJECT

private slots:
    // The expected count is fixed, so adding a language's .ts file means raising this number.
    void everyLanguageIsShipped() {
        QCOMPARE(TranslationFiles().size(), 2);
    }

    // lupdate, as scripts/update-translations.sh runs it, over a copy of
    // each file: the copy stays as it is.
    void filesMatchTheCode() {
        // Only the copies are handed to the script, so it never rewrites the tree. The later
        // comparison is of whole bytes, so any change lupdate makes fails the test.
        QTemporaryDir copies;
        QStringList copied;
        for (const QString& file : TranslationFiles()) {
            const QString copy = copies.filePath(QFileInfo(file).fileName());
            QVERIFY(QFile::copy(file, copy));
            copied.append(copy);
        }
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        lupdate.start(QStringLiteral("bash"), QStringList{SourceDir + "/scripts/update-translations.sh"} + copied);
        // A two-minute limit: a script that hangs fails here instead of blocking the run.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (qsizetype at = 0; at < copied.size(); ++at) {
            const QByteArray committed = Read(TranslationFiles()[at]);
            const QByteArray updated = Read(copied[at]);
            if (committed != updated) {
                QFAIL(qPrintable(QStringLiteral("%1 does not match the code: run scripts/update-translations.sh "
                                                "and translate what it adds")
                                     .arg(TranslationFiles()[at])));
            }
        }
    }

    void everyEntryTranslatedAndKeepsWhatTheProgramFillsIn_data() {
        QTest::addColumn<QString>("file");
        for (const QString& file : TranslationFiles()) {
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
        }
    }
    void everyEntryTranslatedAndKeepsWhatTheProgramFillsIn() {
        QFETCH(QString, file);
        const QList<Message> messages = Messages(file);
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const Message& message : messages) {
            // Line breaks in the source are shown as \n, so each fault stays on one line. For
            // example, context Main with source "Done\n" becomes "Main/Done\n" with a literal
            // backslash-n.
            const QString where = message.context + u'/' + QString(message.source).replace(u'\n', QStringLiteral("\\n"));
            // A type-marked entry is reported by its type alone, without the further checks.
            if (!message.type.isEmpty()) {
                faults.append(QStringLiteral("%1: %2").arg(message.type, where));
                continue;
            }
            // A translation of only whitespace counts as empty.
            if (message.translation.trimmed().isEmpty()) {
                faults.append(QStringLiteral("empty: ") + where);
            }
            if (Places(message.translation) != Places(message.source)) {
                faults.append(QStringLiteral("numbered places differ: ") + where);
            }
            if (Shortcuts(message.translation) != Shortcuts(message.source)) {
                faults.append(QStringLiteral("shortcut (&) differs: ") + where);
            }
            if (LeadingBreaks(message.translation) != LeadingBreaks(message.source) ||
                TrailingBreaks(message.translation) != TrailingBreaks(message.source)) {
                faults.append(QStringLiteral("line breaks at the ends differ: ") + where);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

// A main without a GUI application, since none of the checks draws anything.
QTEST_GUILESS_MAIN(TestTranslationsComplete)
#include "test_complete.moc"
