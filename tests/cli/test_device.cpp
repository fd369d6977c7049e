// zuda-link-cli run as a program against the device simulator: what it
// identifies, what it writes (compared byte for byte with the file), what it
// refuses, its exit codes, and Ctrl-C.
#include "tests/support/CliRig.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/TerminalModel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include <sys/stat.h>

using namespace std::chrono_literals;
using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;
using Loader = devicesim::SimulatedDevice::EscLoader;

Q_DECLARE_METATYPE(DeviceBytes)

namespace {

// The system's view with one link cable on the simulator's terminal and a
// plain serial port of the board beside it.
class FakeSystemRoot : public FakeSystemRootWithCables {
public:
    explicit FakeSystemRoot(const QString& cablePort) : FakeSystemRootWithCables({cablePort}, true) {}
};

QStringList Arguments(const QString& command, Kind kind, const QString& port, const QStringList& more) {
    return QStringList{command, "--device", kind == Kind::Esc ? "esc" : "card", "--port", port, "--catalogue",
                       RuntimeDirectory()} +
           more;
}

QString FileKind(const QString& fileName) {
    if (fileName.endsWith(".xup")) return "xup";
    return fileName.contains("120A") ? "blocks" : "records";
}

// The program with its standard error on a terminal of the given width, as
// a user at a terminal runs it.
class CliOnTerminal {
public:
    CliOnTerminal(unsigned short columns, const QStringList& arguments) {
        if (!terminal.IsReady() || !terminal.SetWindowSize(24, columns)) {
            return;
        }
        screen = ::open(terminal.SlavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (screen < 0) {
            return;
        }
        QProcessEnvironment environment = CleanEnvironment();
        environment.insert("TERM", "xterm");
        cli.setProcessEnvironment(environment);
        cli.setChildProcessModifier([terminalFd = screen] { ::dup2(terminalFd, STDERR_FILENO); });
        cli.start(Program(), arguments);
    }
    ~CliOnTerminal() {
        if (cli.state() != QProcess::NotRunning) {
            cli.kill();
            cli.waitForFinished();
        }
        if (screen >= 0) {
            ::close(screen);
        }
    }
    CliOnTerminal(const CliOnTerminal&) = delete;
    CliOnTerminal& operator=(const CliOnTerminal&) = delete;

    bool IsReady() const { return screen >= 0; }

    PseudoTerminal terminal;
    int screen = -1;
    QProcess cli;
};

} // namespace

class TestCliDevice : public QObject {
    Q_OBJECT

private slots:
    // ---- identify ----

    void identify_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<DeviceBytes>("identification");
        QTest::addColumn<bool>("answersOnlyFixModePoll");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected"); // JSON fields that must match
        QTest::newRow("ESC") << int(Kind::Esc) << Esc45 << false << QStringList{} << 0
                             << R"({"device":"esc","hardwareModel":"Demo ESC 45A","firmwareModel":"Demo ESC 45A",
                                  "firmwareName":"ESC 45A V1.0","firmwareFileName":"DemoEsc45A_V1_0",
                                  "protocol":"esc-records","offeredModel":"Demo ESC 45A",
                                  "files":[{"name":"DemoEsc45A_V1_0","running":true},
                                           {"name":"DemoEsc45A_V1_1","running":false}]})";
        QTest::newRow("Fix Mode ESC") << int(Kind::Esc) << Esc120 << true << QStringList{"--fix-mode"} << 0
                                      << R"({"device":"esc","fixMode":true,"hardwareModel":"Demo ESC 120A",
                                           "firmwareName":"ESC 120A V1.0","updateType":"2","protocol":"esc-blocks",
                                           "files":[{"name":"DemoEsc120A_V1_0","running":true},
                                                    {"name":"DemoEsc120A_V1_1","running":false}]})";
        QTest::newRow("Program Card") << int(Kind::ProgramCard) << Card1 << false << QStringList{} << 0
                                      << R"({"device":"card","hardwareModel":"Demo Program Card 1",
                                           "firmwareName":"Program Card 1 V1.0","protocol":"program-card",
                                           "offeredModel":"",
                                           "files":[{"name":"DemoCard1_V1_0","running":true},
                                                    {"name":"DemoCard1_V1_1","running":false},
                                                    {"name":"DemoCard1_V2_0","running":false}]})";
        QTest::newRow("ESC the catalogue does not know")
            << int(Kind::Esc) << DeviceBytes{9, 9, 9, 9, 9, 9, 9, 9} << false << QStringList{} << 0
            << R"({"hardwareModel":"","firmwareName":"Unknown Version","firmwareFileName":"","offeredModel":"",
                 "protocol":"esc-records","files":[]})";
        QTest::newRow("Fix Mode ESC polled without --fix-mode")
            << int(Kind::Esc) << Esc120 << true << QStringList{} << 4 << "";
        QTest::newRow("ESC polled in Fix Mode") << int(Kind::Esc) << Esc45 << false << QStringList{"--fix-mode"} << 0
                                                << R"({"hardwareModel":"Demo ESC 45A"})";
    }

    void identify() {
        QFETCH(int, kind);
        QFETCH(DeviceBytes, identification);
        QFETCH(bool, answersOnlyFixModePoll);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        SimulatedLink link(static_cast<Kind>(kind), identification);
        if (answersOnlyFixModePoll) {
            link.device.SetAnswer(0xD5, std::nullopt);
        }

        const Finished run = RunCli(Arguments("identify", static_cast<Kind>(kind), link.Port(), options + QStringList{"--json"}));

        QVERIFY2(run.ended && run.exitCode == exitCode, qPrintable(Explain(run)));
        if (exitCode != 0) {
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.contains("does not answer"), qPrintable(run.err));
            return;
        }
        // One JSON object on standard output, nothing else.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QVERIFY2(document.isObject(), qPrintable(run.out));
        QCOMPARE(run.out.count('\n'), 1);
        const QJsonObject wanted = QJsonDocument::fromJson(expected.toUtf8()).object();
        QVERIFY(!wanted.isEmpty());
        for (auto field = wanted.begin(); field != wanted.end(); ++field) {
            QVERIFY2(document.object().value(field.key()) == field.value(),
                     qPrintable(field.key() + " in " + run.out));
        }
        // DeviceBytes only: nothing of an update was sent.
        QCOMPARE(link.device.CommandCount(0x39), 0);
        QVERIFY(link.device.ReceivedPacketAttempts().empty());
    }

    // Without --json: a text for people, the running file marked.
    void identifyAsText() {
        SimulatedLink link(Kind::Esc, Esc45);
        const Finished run = RunCli(Arguments("identify", Kind::Esc, link.Port(), {}));
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.contains("Model:          Demo ESC 45A"), qPrintable(run.out));
        QVERIFY(lines.contains("Firmware:       ESC 45A V1.0"));
        QCOMPARE(lines.mid(lines.size() - 3),
                 QStringList({"Files offered for Demo ESC 45A:", "* DemoEsc45A_V1_0", "  DemoEsc45A_V1_1"}));
        QVERIFY(run.err.isEmpty());
    }

    // ---- write ----

    // Each protocol writes exactly the file: the packets the device accepted
    // are the file's, and afterwards the device runs what was written.
    void writeIsByteExact_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<DeviceBytes>("identification");
        QTest::addColumn<int>("loader");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("nowRunning");
        QTest::newRow("ESC colon records") << int(Kind::Esc) << Esc45 << int(Loader::Records) << "DemoEsc45A_V1_1"
                                           << "DemoEsc45A_V1_1.zvc" << "Running: ESC 45A V1.1 (DemoEsc45A_V1_1)";
        QTest::newRow("ESC 24-byte blocks") << int(Kind::Esc) << Esc120 << int(Loader::Blocks) << "DemoEsc120A_V1_1"
                                            << "DemoEsc120A_V1_1.zvc" << "Running: ESC 120A V1.1 (DemoEsc120A_V1_1)";
        QTest::newRow("Program Card") << int(Kind::ProgramCard) << Card1 << int(Loader::Records) << "DemoCard1_V2_0"
                                      << "DemoCard1_V2_0.xup" << "Running: Program Card 1 V2.0 (DemoCard1_V2_0)";
    }

    void writeIsByteExact() {
        QFETCH(int, kind);
        QFETCH(DeviceBytes, identification);
        QFETCH(int, loader);
        QFETCH(QString, firmware);
        QFETCH(QString, fileName);
        QFETCH(QString, nowRunning);
        SimulatedLink link(static_cast<Kind>(kind), identification, static_cast<Loader>(loader));
        const QByteArray file = ReadFile(RuntimeDirectory() + "/Firmware/" + fileName);
        QVERIFY(!file.isEmpty());

        QTemporaryDir logFolder;
        const QString log = logFolder.filePath("box.jsonl");

        const Finished run = RunCli(Arguments("write", static_cast<Kind>(kind), link.Port(),
                                              {"--firmware", firmware, "--log", log}));

        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        // The record names the program, the catalogue and the very file written.
        const std::vector<QJsonObject> lines = LogLines(log);
        QCOMPARE(lines.size(), std::size_t(1));
        QVERIFY2(QRegularExpression("^\\d+(\\.\\d+)+$").match(lines[0]["program"].toString()).hasMatch(),
                 qPrintable(lines[0]["program"].toString()));
        QCOMPARE(lines[0]["catalogue"].toString(), QStringLiteral("2026.12.01"));
        QCOMPARE(lines[0]["sha256"].toString(),
                 QString::fromLatin1(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex()));
        const auto expected = ExpectedPackets(file, FileKind(fileName));
        QCOMPARE(link.device.AcceptedPackets().size(), expected.size());
        QVERIFY(link.device.AcceptedPackets() == expected);
        QVERIFY(link.device.ReceivedPacketAttempts() == expected); // each sent once
        if (FileKind(fileName) == "blocks") {
            const std::vector<std::uint8_t> flash = link.device.Flash();
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(flash.data()), qsizetype(flash.size())), file);
        }
        QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), QStringList({"Written: " + firmware, nowRunning}));
        // Not a terminal: one progress line per percent, as the window shows them.
        QVERIFY2(run.err.contains(u"Firmware Save \u2026. 100%\n"), qPrintable(run.err));
        QVERIFY(run.err.contains("Firmware Save complete\n"));
    }

    // --version, from both front ends: the program's version, the toolkit's,
    // the catalogue library's, and the catalogue in use with its version, or
    // why it does not open; always status 0, without a display.
    void versionTellsWhatWritesTheDevice_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("catalogueThere");
        for (const char* program : {ZUDA_CLI, ZUDA_WINDOW}) {
            const QString name = QFileInfo(QString::fromLatin1(program)).fileName();
            QTest::addRow("%s, the demo catalogue", qPrintable(name)) << QString::fromLatin1(program) << true;
        }
        QTest::newRow("command line, no catalogue") << QStringLiteral(ZUDA_CLI) << false;
    }
    void versionTellsWhatWritesTheDevice() {
        QFETCH(QString, program);
        QFETCH(bool, catalogueThere);
        const bool window = program == QStringLiteral(ZUDA_WINDOW);
        QTemporaryDir empty;
        QStringList arguments{"--version"};
        if (!window) {
            arguments << "--catalogue" << (catalogueThere ? RuntimeDirectory() : empty.path());
        }
        QProcess process;
        QProcessEnvironment environment = CleanEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(lines.size(), 4);
        QVERIFY2(QRegularExpression("^zuda-link(-cli)? \\d+(\\.\\d+)+$").match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("Qt 6."), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith("SQLCipher "), qPrintable(lines[2]));
        if (catalogueThere) {
            QVERIFY2(lines[3].endsWith("ProductData.db, version 2026.12.01"), qPrintable(lines[3]));
        } else {
            QVERIFY2(lines[3].endsWith("(The database is lost, please reinstall the program!)"), qPrintable(lines[3]));
        }
    }

    // A file that fails its checks is refused before anything is sent.
    void refusedFileSendsNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fileName"); // empty: no file at all
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("ESC file missing") << int(Kind::Esc) << "DemoEsc45A_V1_1" << "" << QByteArray()
                                          << "The firmware file does not exist!";
        QTest::newRow("lower-case record") << int(Kind::Esc) << "DemoEsc45A_V1_1" << "DemoEsc45A_V1_1.zvc"
                                           << QByteArray(":10000000AB\n:10001000ab\n")
                                           << "Update Error: Update file format error!";
        QTest::newRow("empty record file") << int(Kind::Esc) << "DemoEsc45A_V1_1" << "DemoEsc45A_V1_1.zvc"
                                           << QByteArray("\n\n") << "The file is empty!";
        QTest::newRow("card image with a broken record")
            << int(Kind::ProgramCard) << "DemoCard1_V1_1" << "DemoCard1_V1_1.xup" << QByteArray("0005AABB\n")
            << "Update Error: Update file format error!";
        QTest::newRow("empty card image") << int(Kind::ProgramCard) << "DemoCard1_V1_1" << "DemoCard1_V1_1.xup"
                                          << QByteArray() << "Update Error: Update file format error!";
        QTest::newRow("card image of a line break") << int(Kind::ProgramCard) << "DemoCard1_V1_1"
                                                    << "DemoCard1_V1_1.xup" << QByteArray("\n")
                                                    << "Update Error: Update file format error!";
    }

    void refusedFileSendsNothing() {
        QFETCH(int, kind);
        QFETCH(QString, firmware);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        CatalogueCopy catalogue;
        if (!fileName.isEmpty()) {
            catalogue.Put(fileName, content);
        }
        SimulatedLink link(static_cast<Kind>(kind), kind == int(Kind::Esc) ? Esc45 : Card1);

        const Finished run = RunCli({"write", "--device", kind == int(Kind::Esc) ? "esc" : "card", "--port",
                                     link.Port(), "--catalogue", catalogue.Path(), "--firmware", firmware});

        QVERIFY2(run.ended && run.exitCode == 5, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains(message + "\n"), qPrintable(run.err));
        QVERIFY(run.err.contains("Nothing was written"));
        QVERIFY(run.out.isEmpty());
        // Not even the handshake's first step.
        QCOMPARE(link.device.CommandCount(0xD6), 0);
        QVERIFY(link.device.ReceivedPacketAttempts().empty());
    }

    // A named pipe in place of the firmware file: its open would wait for a
    // writer for good; it is refused as unreadable, and nothing is sent.
    void namedPipeInPlaceOfTheFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("ESC") << int(Kind::Esc) << "DemoEsc45A_V1_1" << "DemoEsc45A_V1_1.zvc";
        QTest::newRow("Program Card") << int(Kind::ProgramCard) << "DemoCard1_V1_1" << "DemoCard1_V1_1.xup";
    }

    void namedPipeInPlaceOfTheFile() {
        QFETCH(int, kind);
        QFETCH(QString, firmware);
        QFETCH(QString, fileName);
        CatalogueCopy catalogue;
        QCOMPARE(::mkfifo(QFile::encodeName(catalogue.Path() + "/Firmware/" + fileName).constData(), 0600), 0);
        SimulatedLink link(static_cast<Kind>(kind), kind == int(Kind::Esc) ? Esc45 : Card1);

        const Finished run = CliProcess({"write", "--device", kind == int(Kind::Esc) ? "esc" : "card", "--port",
                                         link.Port(), "--catalogue", catalogue.Path(), "--firmware", firmware})
                                 .Wait(20000);

        QVERIFY2(run.ended && run.exitCode == 5, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains("Read File Error!\n"), qPrintable(run.err));
        QCOMPARE(link.device.CommandCount(0xD6), 0);
    }

    // The step that starts changing the flash goes unanswered: the ESC's
    // erase, the card's 0xD7 that starts its loader. The device may already
    // hold no runnable firmware, so this is a half-written device (6), not a
    // device that did not answer (4).
    void flashStepUnanswered_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<DeviceBytes>("identification");
        QTest::addColumn<int>("loader");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("ESC colon records, erase") << int(Kind::Esc) << Esc45 << int(Loader::Records)
                                                  << "DemoEsc45A_V1_1" << 0x31 << "Update Error: TX=0x31, TX Timeover!";
        QTest::newRow("ESC 24-byte blocks, erase") << int(Kind::Esc) << Esc120 << int(Loader::Blocks)
                                                   << "DemoEsc120A_V1_1" << 0x31 << "Flash erase timeout!";
        QTest::newRow("Program Card, 0xD7") << int(Kind::ProgramCard) << Card1 << int(Loader::Records)
                                            << "DemoCard1_V2_0" << 0xD7 << "Update Error: TX=0xd7, TX Timeover!";
    }

    void flashStepUnanswered() {
        QFETCH(int, kind);
        QFETCH(DeviceBytes, identification);
        QFETCH(int, loader);
        QFETCH(QString, firmware);
        QFETCH(int, command);
        QFETCH(QString, message);
        SimulatedLink link(static_cast<Kind>(kind), identification, static_cast<Loader>(loader));
        link.device.SetHandshakeAnswer(static_cast<std::uint8_t>(command), std::nullopt);

        const Finished run = RunCli(Arguments("write", static_cast<Kind>(kind), link.Port(), {"--firmware", firmware}));

        QVERIFY2(run.ended && run.exitCode == 6, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains(message + "\n"), qPrintable(run.err));
        QVERIFY2(run.err.contains("half-written: write it again"), qPrintable(run.err));
        QVERIFY(!run.err.contains("Nothing was written"));
        QVERIFY(run.out.isEmpty());
        QVERIFY(link.device.ReceivedPacketAttempts().empty());
    }

    // The cable pulled in the middle of the transfer: the device needs a new
    // write, and nothing says it was written.
    void hangUpMidTransfer() {
        SimulatedLink link(Kind::Esc, Esc45);
        link.cable.SetPaced(true);
        CliProcess cli(Arguments("write", Kind::Esc, link.Port(), {"--firmware", "DemoEsc45A_V1_1"}));
        QVERIFY(link.device.WaitForPacketAttempts(10, 30s));
        link.cable.HangUp();

        const Finished run = cli.Wait();

        QVERIFY2(run.ended && run.exitCode == 6, qPrintable(Explain(run)));
        QVERIFY(run.err.contains("Update Error: Data transfer error!\n"));
        QVERIFY(run.err.contains("half-written"));
        QVERIFY(run.err.contains("write it again with --fix-mode (in the window: Device > Fix Mode"));
        QVERIFY(!run.out.contains("Written"));
        QVERIFY(!run.err.contains("complete"));
    }

    // The window's question when the device's two models differ: a script
    // without --yes is refused before anything is sent; with it, written.
    void modelMismatchNeedsYesWithoutATerminal_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("without --yes") << false;
        QTest::newRow("with --yes") << true;
    }

    void modelMismatchNeedsYesWithoutATerminal() {
        QFETCH(bool, yes);
        SimulatedLink link(Kind::Esc, Esc45RunningEsc80);
        // The running firmware's model wins: its files are the ones offered.
        QStringList options{"--firmware", "DemoEsc80A_V2_0"};
        if (yes) {
            options << "--yes";
        }

        const Finished run = RunCli(Arguments("write", Kind::Esc, link.Port(), options));

        QVERIFY2(run.ended && run.exitCode == (yes ? 0 : 5), qPrintable(Explain(run)));
        QVERIFY(run.err.contains("The selected firmware does not match the current device model, are you sure you "
                                 "want to update this firmware?"));
        if (yes) {
            const auto expected =
                ExpectedPackets(ReadFile(RuntimeDirectory() + "/Firmware/DemoEsc80A_V2_0.zvc"), "records");
            QVERIFY(link.device.AcceptedPackets() == expected);
            return;
        }
        QVERIFY(run.err.contains("give --yes"));
        QCOMPARE(link.device.CommandCount(0xD6), 0);
        QVERIFY(link.device.ReceivedPacketAttempts().empty());
        QVERIFY(run.out.isEmpty());
    }

    // Names the catalogue does not offer are usage errors, found before the
    // device is touched.
    void namesNotOffered_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("firmware of another model")
            << QStringList{"--firmware", "DemoEsc120A_V1_0"}
            << "offers no firmware \"DemoEsc120A_V1_0\" for Demo ESC 45A; it offers: DemoEsc45A_V1_0, DemoEsc45A_V1_1";
        QTest::newRow("no such model") << QStringList{"--firmware", "X", "--model", "Demo ESC 999A"}
                                       << "lists no ESC model \"Demo ESC 999A\"";
    }

    void namesNotOffered() {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        SimulatedLink link(Kind::Esc, Esc45);
        const Finished run = RunCli(Arguments("write", Kind::Esc, link.Port(), options));
        QVERIFY2(run.ended && run.exitCode == 2, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(link.device.CommandCount(0xD6), 0);
    }

    // --model picks another model's list, as the window's Select button does.
    void writeAnotherModelsFirmware() {
        SimulatedLink link(Kind::Esc, Esc45);
        const Finished run = RunCli(
            Arguments("write", Kind::Esc, link.Port(), {"--firmware", "DemoEsc80A_V1_0", "--model", "Demo ESC 80A"}));
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QVERIFY(link.device.AcceptedPackets() ==
                ExpectedPackets(ReadFile(RuntimeDirectory() + "/Firmware/DemoEsc80A_V1_0.zvc"), "records"));
        QVERIFY(run.out.contains("Running: ESC 80A V1.0 (DemoEsc80A_V1_0)"));
    }

    // ---- finding the cable ----

    void noCable_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("identify, nothing plugged in") << QStringList{"identify", "--device", "esc"}
                                                      << "No link cable found.";
        QTest::newRow("write, nothing plugged in")
            << QStringList{"write", "--device", "card", "--firmware", "DemoCard1_V1_1"} << "No link cable found.";
        QTest::newRow("ports, nothing plugged in") << QStringList{"ports"} << "No serial port found.";
        QTest::newRow("a port that is not there")
            << QStringList{"identify", "--device", "esc", "--port", "/dev/no-such-port"}
            << "The port /dev/no-such-port does not open";
    }

    void noCable() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir emptyRoot;
        QProcessEnvironment environment = CleanEnvironment();
        environment.insert("ZUDA_SYSTEM_ROOT", emptyRoot.path());
        const Finished run = RunCli(arguments + QStringList{"--catalogue", RuntimeDirectory()}.mid(
                                                    arguments.first() == "ports" ? 2 : 0),
                                    environment);
        QVERIFY2(run.ended && run.exitCode == 3, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    // Without --port the cable is found as the window finds it: by its USB
    // identifiers among the system's serial devices.
    void cableFoundAmongTheSystemsPorts() {
        SimulatedLink link(Kind::Esc, Esc45);
        FakeSystemRoot root(link.Port());

        const Finished ports = RunCli({"ports"}, root.Environment());
        QVERIFY2(ports.ended && ports.exitCode == 0, qPrintable(Explain(ports)));
        const QStringList lines = ports.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith("  " + root.Path() + "/dev/ttyS0 "), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("* " + root.Path() + "/dev/ttyUSB0 "), qPrintable(lines[1]));
        QVERIFY2(lines[1].contains("USB 10c4:ea60"), qPrintable(lines[1]));

        const Finished identify = RunCli({"identify", "--device", "esc", "--catalogue", RuntimeDirectory()},
                                         root.Environment());
        QVERIFY2(identify.ended && identify.exitCode == 0, qPrintable(Explain(identify)));
        QVERIFY(identify.out.contains("Firmware:       ESC 45A V1.0"));
    }

    // A cable port that another program holds is reported as such, with or
    // without --port, instead of as a missing cable.
    void portHeldByAnotherProgram_data() {
        QTest::addColumn<bool>("givePort");
        QTest::newRow("found by its USB identifiers") << false;
        QTest::newRow("given with --port") << true;
    }

    void portHeldByAnotherProgram() {
        QFETCH(bool, givePort);
        SimulatedLink link(Kind::Esc, Esc45);
        FakeSystemRoot root(link.Port());
        const int holder = ::open(qPrintable(link.Port()), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);

        QStringList arguments{"identify", "--device", "esc", "--catalogue", RuntimeDirectory()};
        if (givePort) {
            arguments << "--port" << link.Port();
        }
        const Finished run = RunCli(arguments, root.Environment());
        ::close(holder);
        QVERIFY2(run.ended && run.exitCode == 3, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains("in use by another program"), qPrintable(run.err));
        QVERIFY2(givePort || run.err.contains("/dev/ttyUSB0 is in use by another program"), qPrintable(run.err));
        QVERIFY(link.cable.Received().empty());
    }

    // ---- Ctrl-C ----

    // Before the flash is touched a press ends the program at once: here
    // while it waits for a device that does not answer, which would
    // otherwise end with 4 after its time limit.
    void ctrlCBeforeTheFlashEndsAtOnce() {
        SimulatedLink link(Kind::Esc, Esc45);
        link.device.SetAnswer(0xD5, std::nullopt);
        CliProcess cli(Arguments("identify", Kind::Esc, link.Port(), {}));
        QVERIFY(link.cable.WaitForReceived(1, 10s)); // it has opened the port
        cli.Interrupt();
        const Finished run = cli.Wait();
        QVERIFY2(run.ended && run.exitCode == 130, qPrintable(Explain(run)));
        QVERIFY(run.err.contains("Interrupted: nothing was written"));
    }

    // During the transfer the first press warns and lets the write finish,
    // after which the program ends with Ctrl-C's status; a second within 3 s
    // ends it at once, saying the device is half-written.
    void ctrlCDuringTheTransfer_data() {
        QTest::addColumn<int>("presses");
        QTest::newRow("one press: the write is finished, then the end") << 1;
        QTest::newRow("two presses: stopped half-written") << 2;
    }

    void ctrlCDuringTheTransfer() {
        QFETCH(int, presses);
        SimulatedLink link(Kind::Esc, Esc45);
        link.cable.SetPaced(true);
        CliProcess cli(Arguments("write", Kind::Esc, link.Port(), {"--firmware", "DemoEsc45A_V1_1"}));
        QVERIFY(link.device.WaitForPacketAttempts(5, 30s));
        cli.Interrupt();
        QVERIFY(link.device.WaitForPacketAttempts(15, 30s)); // still writing
        QVERIFY(cli.Running());
        if (presses == 2) {
            cli.Interrupt();
        }

        const Finished run = cli.Wait();

        QVERIFY(run.err.contains("Press Ctrl-C again within 3 s"));
        const auto file = ExpectedPackets(ReadFile(RuntimeDirectory() + "/Firmware/DemoEsc45A_V1_1.zvc"), "records");
        if (presses == 1) {
            QVERIFY2(run.ended && run.exitCode == 130, qPrintable(Explain(run)));
            QVERIFY(link.device.AcceptedPackets() == file);
            QVERIFY2(run.out.contains("Running: "), qPrintable(Explain(run))); // identified again
            return;
        }
        QVERIFY2(run.ended && run.exitCode == 6, qPrintable(Explain(run)));
        QVERIFY(run.err.contains("Stopped during the transfer: the device is half-written"));
        QVERIFY(!run.out.contains("Written"));
        QVERIFY(link.device.AcceptedPackets().size() < file.size());
    }

    // ---- The system's requests to end the program ----

    // SIGTERM (logout, shutdown, kill) and SIGHUP (the terminal closed) end
    // the program at once before the flash is touched: here while the card's
    // first handshake step goes unanswered.
    void endRequestBeforeTheFlashEndsAtOnce_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("SIGTERM") << SIGTERM << 143;
        QTest::newRow("SIGHUP") << SIGHUP << 129;
    }

    void endRequestBeforeTheFlashEndsAtOnce() {
        QFETCH(int, signal);
        QFETCH(int, exitCode);
        SimulatedLink link(Kind::ProgramCard, Card1);
        link.device.SetAnswer(0xD6, std::nullopt);
        CliProcess cli(Arguments("write", Kind::ProgramCard, link.Port(), {"--firmware", "DemoCard1_V2_0"}));
        QTRY_VERIFY_WITH_TIMEOUT(link.device.CommandCount(0xD6) >= 1, 15000);
        cli.Signal(signal);
        // Within the exchange in flight, not after the step's three attempts
        // and the status 4 that would follow them.
        const Finished run = cli.Wait(5000);
        QVERIFY2(run.ended && run.exitCode == exitCode, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains("Ended on request: nothing was written"), qPrintable(run.err));
        QVERIFY(!link.device.InLoader());
    }

    // During the transfer the write is finished first: its outcome told, the
    // device identified again and its --log line written; then the program
    // ends with the most urgent of the signal's status and the write's own
    // (6 for a write that failed after the flash was touched).
    void endRequestDuringTheTransferFinishesFirst_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<int>("exitCode");
        for (const Kind kind : {Kind::Esc, Kind::ProgramCard}) {
            const char* name = kind == Kind::Esc ? "ESC" : "Program Card";
            QTest::addRow("%s, SIGTERM", name) << int(kind) << SIGTERM << false << 143;
            QTest::addRow("%s, SIGHUP", name) << int(kind) << SIGHUP << false << 129;
        }
        QTest::addRow("ESC, SIGTERM, the write fails") << int(Kind::Esc) << SIGTERM << true << 6;
        QTest::addRow("Program Card, SIGHUP, the write fails") << int(Kind::ProgramCard) << SIGHUP << true << 6;
    }

    void endRequestDuringTheTransferFinishesFirst() {
        QFETCH(int, kind);
        QFETCH(int, signal);
        QFETCH(bool, writeFails);
        QFETCH(int, exitCode);
        const bool esc = kind == int(Kind::Esc);
        const QString firmware = esc ? "DemoEsc45A_V1_1" : "DemoCard1_V2_0";
        const auto expected = ExpectedPackets(ReadFile(RuntimeDirectory() + "/Firmware/" + firmware +
                                                       (esc ? ".zvc" : ".xup")),
                                              esc ? "records" : "xup");
        QVERIFY(expected.size() > 9);
        SimulatedLink link(static_cast<Kind>(kind), esc ? Esc45 : Card1);
        link.cable.SetPaced(true);
        const int failingPacket = static_cast<int>(expected.size() / 2);
        if (writeFails) {
            link.device.SetPacketFault(failingPacket, {devicesim::SimulatedDevice::PacketFault::What::WrongAck, 1000});
        }
        QTemporaryDir logFolder;
        const QString log = logFolder.filePath("box.jsonl");
        CliProcess cli(Arguments("write", static_cast<Kind>(kind), link.Port(), {"--firmware", firmware, "--log", log}));
        QVERIFY(link.device.WaitForPacketAttempts(expected.size() / 3, 30s));
        cli.Signal(signal);
        QVERIFY(link.device.WaitForPacketAttempts(expected.size() / 3 + 3, 30s)); // still writing
        cli.Signal(signal);                                                       // a second changes nothing

        const Finished run = cli.Wait();

        QVERIFY2(run.ended && run.exitCode == exitCode, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains("the transfer is finished first"), qPrintable(run.err));
        const std::vector<QJsonObject> lines = LogLines(log);
        QCOMPARE(lines.size(), std::size_t(1));
        if (writeFails) {
            QCOMPARE(link.device.AcceptedPackets().size(), std::size_t(failingPacket));
            QVERIFY2(run.err.contains("half-written"), qPrintable(run.err));
            QCOMPARE(lines[0]["outcome"].toString(), QStringLiteral("failed"));
            QCOMPARE(lines[0]["exit"].toInt(), 6);
            return;
        }
        QVERIFY(link.device.AcceptedPackets() == expected);
        const QStringList out = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0], "Written: " + firmware);
        QVERIFY2(out[1].startsWith("Running: "), qPrintable(out[1])); // identified again
        QCOMPARE(lines[0]["outcome"].toString(), QStringLiteral("written"));
        QVERIFY(!lines[0]["after"].toString().isEmpty());
    }

    // Started with a signal ignored (nohup for SIGHUP, a script's background
    // job for SIGINT), the program keeps it ignored: sent twice during the
    // write, it neither ends the program after the transfer nor cuts it.
    void signalStartedIgnoredStaysIgnored_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void signalStartedIgnoredStaysIgnored() {
        QFETCH(int, signal);
        const auto expected = ExpectedPackets(ReadFile(RuntimeDirectory() + "/Firmware/DemoEsc45A_V1_1.zvc"), "records");
        SimulatedLink link(Kind::Esc, Esc45);
        link.cable.SetPaced(true);
        CliProcess cli(Arguments("write", Kind::Esc, link.Port(), {"--firmware", "DemoEsc45A_V1_1"}), CleanEnvironment(),
                       [signal] { ::signal(signal, SIG_IGN); });
        QVERIFY(link.device.WaitForPacketAttempts(5, 30s));
        cli.Signal(signal);
        QVERIFY(link.device.WaitForPacketAttempts(10, 30s));
        cli.Signal(signal);

        const Finished run = cli.Wait();

        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QVERIFY(link.device.AcceptedPackets() == expected);
        QVERIFY2(!run.err.contains("Ctrl-C") && !run.err.contains("finished first"), qPrintable(run.err));
    }

    // A reader of the output that stops early (a log pipe that closes,
    // `| head`) costs the output, not the write.
    void closedOutputNeverCutsTheTransfer() {
        SimulatedLink link(Kind::Esc, Esc45);
        link.cable.SetPaced(true);
        QProcess shell;
        shell.setProcessEnvironment(CleanEnvironment());
        shell.start("bash", QStringList{"-c", "\"$@\" 2>&1 | head -n 3 >/dev/null; exit ${PIPESTATUS[0]}", "run", Program()} +
                                Arguments("write", Kind::Esc, link.Port(), {"--firmware", "DemoEsc45A_V1_1"}));
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.exitCode(), 0);
        const auto expected = ExpectedPackets(ReadFile(RuntimeDirectory() + "/Firmware/DemoEsc45A_V1_1.zvc"), "records");
        QVERIFY(link.device.AcceptedPackets() == expected);
    }

    // ---- Progress on a terminal ----

    // Standard error on a terminal 40 columns wide: every redraw of the bar
    // fits, so the terminal keeps one progress line rather than filling up
    // with the pieces of wrapped ones.
    void progressBarOnANarrowTerminal() {
        SimulatedLink link(Kind::Esc, Esc45);
        CliOnTerminal run(40, Arguments("write", Kind::Esc, link.Port(), {"--firmware", "DemoEsc45A_V1_1"}));
        QVERIFY(run.IsReady());
        QProcess& cli = run.cli;
        // Read as it comes: a terminal's buffer is small and the program
        // would wait on a full one.
        QByteArray shown;
        QDeadlineTimer limit(60s);
        while (!cli.waitForFinished(20) && !limit.hasExpired()) {
            shown += run.terminal.ReadAvailable(0);
        }
        shown += run.terminal.ReadAvailable(100);
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QVERIFY2(cli.exitCode() == 0, shown.constData());

        TerminalModel model(40);
        model.Feed(shown);
        QCOMPARE(model.UnknownSequences(), QStringList());
        // The long messages wrap, as they may; no drawing of the bar does.
        for (const QString& line : model.WrappedLines()) {
            QVERIFY2(!line.contains(u'%'), qPrintable(line));
        }
        const QStringList bars = model.Screen().filter(QRegularExpression("^\\[[#-]+\\] +\\d+%"));
        QCOMPARE(bars.size(), 1);
        QVERIFY2(bars.front().contains("] 100%  ") && bars.front().size() < 40, qPrintable(bars.front()));
        QVERIFY2(model.Screen().contains("ESC Firmware Save complete"), shown.constData());
    }

    // The terminal stops taking output mid-write, as Ctrl-S stops it: the
    // progress is dropped rather than waited for, so the whole image goes
    // into the device meanwhile; once the terminal takes output again the
    // final messages follow.
    void stoppedTerminalDoesNotHoldUpTheTransfer() {
        SimulatedLink link(Kind::Esc, Esc45);
        link.cable.SetPaced(true); // the transfer takes seconds, as on a real cable
        const auto expected = ExpectedPackets(ReadFile(RuntimeDirectory() + "/Firmware/DemoEsc45A_V1_1.zvc"), "records");
        CliOnTerminal run(80, Arguments("write", Kind::Esc, link.Port(), {"--firmware", "DemoEsc45A_V1_1"}));
        QVERIFY(run.IsReady());
        QProcess& cli = run.cli;
        PseudoTerminal& terminal = run.terminal;
        const int screen = run.screen;
        QByteArray shown;
        QDeadlineTimer started(30s);
        while (!shown.contains("Writing DemoEsc45A_V1_1") && !started.hasExpired()) {
            shown += terminal.ReadAvailable(20);
        }
        QVERIFY2(shown.contains("Writing DemoEsc45A_V1_1"), shown.constData());
        QVERIFY(::tcflow(screen, TCOOFF) == 0);

        QDeadlineTimer written(60s);
        while (link.device.AcceptedPackets().size() < expected.size() && !written.hasExpired()) {
            QTest::qWait(20);
        }
        const std::size_t writtenWhileStopped = link.device.AcceptedPackets().size();
        QVERIFY(::tcflow(screen, TCOON) == 0);
        QDeadlineTimer ended(60s);
        while (!cli.waitForFinished(20) && !ended.hasExpired()) {
            shown += terminal.ReadAvailable(0);
        }
        shown += terminal.ReadAvailable(100);

        QCOMPARE(writtenWhileStopped, expected.size());
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QVERIFY2(cli.exitCode() == 0, shown.constData());
        QVERIFY(link.device.AcceptedPackets() == expected);
        QVERIFY2(shown.contains("ESC Firmware Save complete"), shown.constData());
    }
};

QTEST_GUILESS_MAIN(TestCliDevice)
#include "test_device.moc"
