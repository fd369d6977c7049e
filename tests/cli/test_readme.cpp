// The pages a user reads first name commands and options of zuda-link-cli;
// each one they name must exist, as the program's own --help says. Checked in
// code: spans in backquotes and indented example lines.
#include "tests/support/CliRig.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace cli_rig;

namespace {

// One use of the program found on a page; where joins the page name and the trimmed line, so a
// failure names the line to change.
struct Mention {
    QString where;
    QString command; // empty: the program itself
    QString action;  // catalogue's
    QStringList options;
};

// Every use of the program in the page's code.
QList<Mention> MentionsIn(const QString& page) {
    QFile file(QStringLiteral(ZUDA_SOURCE_DIR "/") + page);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable page yields no mentions, which the test then rejects through its count of
        // at least five.
        return {};
    }
    QStringList code;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // A line indented by four spaces is taken whole as an example; spans in backquotes are
        // also collected from every line.
        if (line.startsWith(QStringLiteral("    "))) {
            code << line;
        }
        const QRegularExpression span(QStringLiteral("`([^`]*)`"));
        for (auto match = span.globalMatch(line); match.hasNext();) {
            code << match.next().captured(1);
        }
    }
    QList<Mention> mentions;
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (const QString& text : code) {
        const qsizetype at = text.indexOf(QStringLiteral("zuda-link-cli"));
        if (at < 0) {
            continue;
        }
        // 13 is the length of "zuda-link-cli"; rest is what follows the name, cut at a '#' so that
        // comments on an example add no options.
        QString rest = text.mid(at + 13);
        rest = rest.left(rest.indexOf(u'#') < 0 ? rest.size() : rest.indexOf(u'#'));
        if (!rest.isEmpty() && !rest.front().isSpace()) {
            continue; // zuda-link-cli.1, zuda-link-cli.exe: a file's name
        }
        Mention mention;
        mention.where = page + QStringLiteral(": ") + text.trimmed();
        const QStringList words = rest.split(u' ', Qt::SkipEmptyParts);
        // Only a first word of lowercase letters is a command: "zuda-link-cli write --port x"
        // gives command "write" and options ["--port"], while "zuda-link-cli --help" leaves
        // command empty.
        if (!words.isEmpty() && QRegularExpression(QStringLiteral("^[a-z]+$")).match(words[0]).hasMatch()) {
            mention.command = words[0];
            // For catalogue, a second word not starting with '-' is its action, e.g. "catalogue
            // list" gives action "list".
            if (mention.command == QStringLiteral("catalogue") && words.size() > 1 &&
                !words[1].startsWith(u'-')) {
                mention.action = words[1];
            }
        }
        for (auto match = option.globalMatch(rest); match.hasNext();) {
            mention.options << match.next().captured(0);
        }
        mentions << mention;
    }
    return mentions;
}

} // namespace

class TestCliReadme : public QObject {
    Q_OBJECT

private slots:
    void everyCommandAndOptionNamedExists_data() {
        QTest::addColumn<QString>("page");
        for (const char* page : {"README.md", "docs/command-line.md", "docs/many-devices.md"}) {
            QTest::newRow(page) << QString::fromLatin1(page);
        }
    }
    void everyCommandAndOptionNamedExists() {
        QFETCH(QString, page);
        const QList<Mention> mentions = MentionsIn(page);
        // At least five mentions are required, so a moved or empty page cannot pass silently.
        QVERIFY2(mentions.size() >= 5, qPrintable(page));
        // One help text per command, keyed by command with empty for the program itself, so each
        // --help runs once per page.
        QMap<QString, QString> helps;
        for (const Mention& mention : mentions) {
            if (!helps.contains(mention.command)) {
                const Finished help =
                    RunCli(mention.command.isEmpty() ? QStringList{"--help"}
                                                     : QStringList{mention.command, "--help"});
                QVERIFY2(help.exitCode == 0, qPrintable(mention.where + "\n" + Explain(help)));
                helps[mention.command] = help.out;
            }
            const QString& help = helps[mention.command];
            if (!mention.action.isEmpty()) {
                QVERIFY2(help.contains("zuda-link-cli catalogue " + mention.action),
                         qPrintable(mention.where));
            }
            for (const QString& option : mention.options) {
                // An option stands in the help as a word of its own.
                QVERIFY2(QRegularExpression(QRegularExpression::escape(option) + QStringLiteral("(?![a-z-])"))
                             .match(help)
                             .hasMatch(),
                         qPrintable(mention.where + ": no " + option));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCliReadme)
#include "test_readme.moc"
