// zuda-link-cli doctor and check run as programs: against fake machines
// (sys/, dev/, proc/ in a folder) whose cable port is a simulator's
// pseudo-terminal, and against firmware files and catalogues on disk. Each
// case checks the exit status and that the output names the cause and the fix.
#include "tests/support/CliRig.h"
#include "tests/support/FakeMachine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;

namespace {

// Starts from CleanEnvironment and adds only ZUDA_SYSTEM_ROOT, set to the fake machine's root
// folder. Every doctor case passes this, so what the doctor sees as sys/, dev/ and proc/ is
// whatever the test built in that folder.
QProcessEnvironment MachineEnvironment(const FakeMachine& machine) {
    QProcessEnvironment environment = CleanEnvironment();
    environment.insert("ZUDA_SYSTEM_ROOT", machine.Root());
    return environment;
}

// A machine with a healthy cable whose port is the given terminal.
void PlugCable(FakeMachine& machine, const QString& port) {
    // The three steps are the layers the doctor looks at, in order. noCable stops before AddCable,
    // and noSerialDriver stops after it with no BindDriver. Only a machine with all three gets
    // past the cable checks to the device.
    machine.AddCable();
    machine.BindDriver("cp210x");
    machine.AddTty(port);
}

// Path of a demo firmware file in the built runtime folder. The files used here are read only,
// never changed.
QString DemoFile(const QString& name) {
    return RuntimeDirectory() + "/Firmware/" + name;
}

// A copy of the demo installation that a test may break.
class Installation {
public:
    // Copies the catalogue database and every file in Firmware into a fresh temporary folder, so a
    // test can delete or damage files without touching the runtime folder. The copy results are
    // not checked; a failed copy shows up later as a missing file in the doctor's report.
    Installation() {
        QDir(folder.path()).mkdir("Firmware");
        QFile::copy(RuntimeDirectory() + "/ProductData.db", folder.path() + "/ProductData.db");
        for (const QString& name : QDir(RuntimeDirectory() + "/Firmware").entryList(QDir::Files)) {
            QFile::copy(DemoFile(name), folder.path() + "/Firmware/" + name);
        }
    }
    // The folder to pass as --catalogue.
    QString Path() const { return folder.path(); }
    QString File(const QString& name) const { return folder.path() + "/Firmware/" + name; }

private:
    // Removed with its contents when the Installation goes out of scope, so each test gets its own
    // copy.
    QTemporaryDir folder;
};

} // namespace

class TestCliDoctor : public QObject {
    Q_OBJECT

private slots:
    // ---- check ----

    void checkFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        // Each text must appear somewhere in stdout and stderr joined, because some lines are
        // printed on each stream.
        QTest::addColumn<QStringList>("said");

        // 8192 data bytes in 512 lines of 16, and the end record.
        QTest::newRow("colon records")
            << DemoFile("DemoEsc45A_V1_0.zvc") << QStringList{} << 0
            << QStringList{"Protocol:      records", "Packets:       513", "Version mark:  32.45.1.0"};
        // 12288 bytes in 512 blocks: (12288 + 512 acknowledgements) x 10 bits / 19200 baud.
        QTest::newRow("blocks") << DemoFile("DemoEsc120A_V1_0.zvc") << QStringList{} << 0
                                << QStringList{"Protocol:      blocks", "Packets:       512",
                                               "Bytes:         12288", "Version mark:  33.120.1.0",
                                               "at least 6.7 s at 19200 baud"};
        // A card image has no packet or byte count checked, only the protocol and the version
        // mark.
        QTest::newRow("Program Card image") << DemoFile("DemoCard1_V1_0.xup") << QStringList{} << 0
                                            << QStringList{"Protocol:      card", "Version mark:  16.1.1.0"};
        // Each refusal ends with status 5, the same as a missing or unreadable file. The block
        // size named in the message matches the blocks row above: 12288 bytes over 512 blocks is
        // 24 bytes each.
        QTest::newRow("records refused as blocks")
            << DemoFile("DemoEsc45A_V1_0.zvc") << QStringList{"--protocol", "blocks"} << 5
            << QStringList{"would refuse", "24-byte blocks", "Invalid upgrade file!"};
        QTest::newRow("blocks refused as records")
            << DemoFile("DemoEsc120A_V1_0.zvc") << QStringList{"--protocol", "records"} << 5
            << QStringList{"not a colon-record file", "Update Error: Update file format error!"};
        QTest::newRow("an image refused as card")
            << DemoFile("DemoEsc45A_V1_0.zvc") << QStringList{"--protocol", "card"} << 5
            << QStringList{"not a Program Card image"};
        // A path that does not exist is refused with status 5, with the same wording the update
        // itself uses.
        QTest::newRow("missing") << "/no/such/file.zvc" << QStringList{} << 5
                                 << QStringList{"is not there", "The firmware file does not exist!"};
        // A folder is refused before any attempt to read it as firmware.
        QTest::newRow("a folder") << RuntimeDirectory() << QStringList{} << 5
                                  << QStringList{"not a regular file"};
    }

    // Files made here: a broken record file whose length is whole blocks is
    // still a broken record file, never taken for blocks; an empty one is
    // refused as the update refuses it.
    void checkMadeFiles_data() {
        // Raw bytes written to a temporary .zvc file. The expected text must appear on stderr.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        // 9 bytes of header, 38 letters and a line break make 48 bytes, which is exactly two
        // 24-byte blocks. The lower-case letters break the record format, and the file must still
        // be reported as a bad record file, not read as blocks.
        QTest::newRow("lower-case records, 48 bytes")
            << QByteArray(":10000000" + QByteArray(38, 'a') + "\n") << "not a colon-record file";
        QTest::newRow("empty") << QByteArray() << "The file is empty!";
        // Line breaks alone count as empty, the same as a file with no bytes.
        QTest::newRow("only line breaks") << QByteArray("\n\n\n") << "The file is empty!";
    }

    void checkMadeFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        // The folder and the file are removed when the test ends.
        QTemporaryDir folder;
        QFile file(folder.path() + "/made.zvc");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Run without a machine environment, since check only reads the file.
        const Finished run = RunCli({"check", file.fileName()});
        // Every made file is refused, so the status is always 5.
        QVERIFY2(run.ended && run.exitCode == 5, qPrintable(Explain(run)));
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }

    void checkFile() {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QStringList, said);
        // The file comes first and the row's options after it.
        const Finished run = RunCli(QStringList{"check", file} + options);
        QVERIFY2(run.ended && run.exitCode == exitCode, qPrintable(Explain(run)));
        for (const QString& words : said) {
            // The failure message names the missing text and the whole run, so a wrong wording is
            // easy to spot.
            QVERIFY2((run.out + run.err).contains(words), qPrintable(words + "\n" + Explain(run)));
        }
    }

    // A named pipe with no writer would hold a plain open for ever.
    void checkNeverWaitsOnAPipe() {
        QTemporaryDir folder;
        const QString pipe = folder.path() + "/firmware.zvc";
        // Makes a FIFO with no writer: a plain blocking open of it would wait for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // CliProcess with a bounded Wait(10000), used instead of RunCli. If the program blocked on
        // the pipe, run.ended would be false and the test would fail instead of hanging.
        const Finished run = CliProcess({"check", pipe}).Wait(10000);
        QVERIFY2(run.ended && run.exitCode == 5, qPrintable(Explain(run)));
        // The pipe must be turned away with the same text as a folder, without being opened for
        // reading.
        QVERIFY(run.err.contains("not a regular file"));
    }

    void checkAsJson() {
        const Finished run = RunCli({"check", DemoFile("DemoEsc120A_V1_0.zvc"), "--json"});
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        // Stdout must be one JSON object. The fields mirror the text output of the blocks row in
        // checkFile.
        const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(report["accepted"].toBool(), true);
        QCOMPARE(report["protocol"].toString(), QStringLiteral("blocks"));
        QCOMPARE(report["packets"].toInt(), 512);
        QCOMPARE(report["versionMark"].toString(), QStringLiteral("33.120.1.0"));
    }

    // ---- doctor: the cable ----

    void noCable() {
        // An empty fake machine has no USB cable. The report still lists the machine's own
        // dev/ttyS0 as a serial port, and the run ends with 3, the status for cable problems.
        FakeMachine machine;
        const Finished run =
            RunCli({"doctor", "--catalogue", RuntimeDirectory()}, MachineEnvironment(machine));
        QVERIFY2(run.ended && run.exitCode == 3, qPrintable(Explain(run)));
        QVERIFY(run.out.contains("No USB device with the link cable's identifiers"));
        QVERIFY(run.out.contains("serial port:  " + machine.Path("dev/ttyS0")));
        QVERIFY(run.out.contains("Fix: Plug the cable in"));
    }

    void noSerialDriver() {
        FakeMachine machine;
        // The USB device is present, but no driver is bound and no tty exists. The regular
        // expression allows any run of spaces after "USB ids:".
        machine.AddCable();
        const Finished run =
            RunCli({"doctor", "--catalogue", RuntimeDirectory()}, MachineEnvironment(machine));
        QVERIFY2(run.ended && run.exitCode == 3, qPrintable(Explain(run)));
        QVERIFY(run.out.contains("no serial driver is bound"));
        QVERIFY(run.out.contains(QRegularExpression("USB ids: +10c4:ea60")));
        QVERIFY(run.out.contains("Fix: Load the bridge's kernel driver: \"sudo modprobe cp210x\""));
    }

    void healthyCableAndAnsweringDevice() {
        // A simulated ESC behind a pseudo-terminal. PlugCable names that terminal as the cable's
        // port, so the doctor talks to the simulator.
        SimulatedLink link(Kind::Esc, Esc45);
        FakeMachine machine;
        PlugCable(machine, link.Port());
        const Finished run = RunCli({"doctor", "--device", "esc", "--catalogue", RuntimeDirectory()},
                                    MachineEnvironment(machine));
        // Status 0 needs every layer to pass: the port opens, the ESC answers, and all 11
        // catalogue files pass their checks.
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QVERIFY(run.out.contains("opens at 19200 baud 8N1: the cable works"));
        QVERIFY(run.out.contains("OK: The ESC answers."));
        QVERIFY(run.out.contains("firmware:  ESC 45A V1.0"));
        QVERIFY(run.out.contains("OK: 11 of the 11 firmware files offered pass"));
        QVERIFY(!run.out.contains("PROBLEM"));
    }

    // The cable echoes, nothing answers: 4, and the way to try Fix Mode.
    // An ESC that answers only the Fix Mode poll is told as half-written.
    void deviceDoesNotAnswer_data() {
        // answersInFixMode chooses whether the simulator keeps its answer to 0xD6. Both rows drop
        // the answer to 0xD5.
        QTest::addColumn<bool>("answersInFixMode");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("fix");
        QTest::newRow("silent") << false << "the ESC does not answer its poll"
                                << "choose Device > Fix Mode";
        QTest::newRow("only its boot loader answers")
            << true << "The ESC answers only in Fix Mode: it runs its boot loader"
            << "Choose Device > Fix Mode in the window";
    }

    void deviceDoesNotAnswer() {
        QFETCH(bool, answersInFixMode);
        QFETCH(QString, cause);
        QFETCH(QString, fix);
        SimulatedLink link(Kind::Esc, Esc45);
        // std::nullopt removes the simulator's answer to that poll, so the device stays silent
        // when it is asked.
        link.device.SetAnswer(0xD5, std::nullopt);
        if (!answersInFixMode) {
            link.device.SetAnswer(0xD6, std::nullopt);
        }
        FakeMachine machine;
        PlugCable(machine, link.Port());
        const Finished run = RunCli({"doctor", "--device", "esc", "--catalogue", RuntimeDirectory()},
                                    MachineEnvironment(machine));
        // Status 4 means the cable works but the device does not answer.
        QVERIFY2(run.ended && run.exitCode == 4, qPrintable(Explain(run)));
        QVERIFY2(run.out.contains(cause), qPrintable(run.out));
        QVERIFY2(run.out.contains(fix), qPrintable(run.out));
    }

    // Held with an exclusive lock by this test: its pid and command line.
    void portInUse() {
        SimulatedLink link(Kind::Esc, Esc45);
        FakeMachine machine;
        PlugCable(machine, link.Port());
        // O_NONBLOCK keeps the open from waiting on the terminal. O_CLOEXEC keeps this descriptor,
        // and so the lock, out of the program started below.
        const int holder = ::open(qPrintable(link.Port()), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(holder >= 0);
        // A non-blocking exclusive flock. If it cannot be taken at once, the test fails instead of
        // waiting.
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        const Finished run = RunCli({"doctor", "--device", "esc", "--catalogue", RuntimeDirectory()},
                                    MachineEnvironment(machine));
        ::close(holder);
        QVERIFY2(run.ended && run.exitCode == 3, qPrintable(Explain(run)));
        QVERIFY(run.out.contains("Another program holds the cable's port " + machine.Path("dev/ttyUSB0")));
        // The holder is this test process, so the expected pid is getpid(), and its command line
        // contains the test binary's name.
        QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("held by: +pid %1: ").arg(::getpid()))),
                 qPrintable(run.out));
        QVERIFY(run.out.contains("test_cli_doctor"));
        QVERIFY(run.out.contains(QStringLiteral("\"kill %1\"").arg(::getpid())));
        // The doctor must not send anything over a port that another program holds.
        QVERIFY(link.cable.Received().empty());
    }

    void permissionDenied_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("joinAdvised");
        // Only dialout expects the advice to join the group.
        QTest::newRow("dialout") << "dialout" << true;
        // Each of these gives far more than a port: root's files, the disks,
        // the logs, or root itself through sudo.
        QTest::newRow("root") << "root" << false;
        QTest::newRow("wheel") << "wheel" << false;
        QTest::newRow("sudo") << "sudo" << false;
        QTest::newRow("adm") << "adm" << false;
        QTest::newRow("disk") << "disk" << false;
    }

    // The program run as an unprivileged user against a port only root may
    // open (the simulator's terminal: root's, no access for others), in the
    // group of the row: joining the group is advised only when it gives no
    // more than such ports.
    void permissionDenied() {
        QFETCH(QString, group);
        QFETCH(bool, joinAdvised);
        // Changing the port's group and switching to another user both need root, so the test
        // skips otherwise.
        if (::geteuid() != 0) {
            QSKIP("needs root to run the program as another user");
        }
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty()) {
            QSKIP("setpriv is not installed");
        }
        SimulatedLink link(Kind::Esc, Esc45);
        const QByteArray portName = QFile::encodeName(link.Port());
        const ::group* entry = ::getgrnam(group.toLocal8Bit().constData());
        if (entry == nullptr) {
            // A group missing on this system skips its row instead of failing it.
            QSKIP("this system has no such group");
        }
        // A uid of -1 leaves the owner unchanged and sets only the group.
        QCOMPARE(::chown(portName.constData(), uid_t(-1), entry->gr_gid), 0);
        struct stat port {};
        QCOMPARE(::stat(portName.constData(), &port), 0);
        // If every user may read and write the terminal, the unprivileged run would open it, and
        // there would be no denial to test.
        if ((port.st_mode & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH)) {
            QSKIP("this system's terminals may be opened by every user");
        }
        FakeMachine machine;
        PlugCable(machine, link.Port());
        QProcess process;
        process.setProcessEnvironment(MachineEnvironment(machine));
        // setpriv runs the program as nobody in nogroup with no supplementary groups. That user is
        // neither the owner nor in the port's group, so the open must fail.
        process.start(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", Program(), "doctor",
                                "--catalogue", RuntimeDirectory()});
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // This run does not go through the rig, so the status and both streams are read from
        // QProcess directly.
        QVERIFY2(process.exitCode() == 3, qPrintable(out + err));
        QVERIFY2(out.contains("This user may not open the cable's port " + machine.Path("dev/ttyUSB0")),
                 qPrintable(out + err));
        QVERIFY(out.contains("owner:"));
        // Either of the two modes is accepted, since neither gives others any access.
        QVERIFY(out.contains("mode:           crw--w----") || out.contains("mode:           crw-------"));
        QVERIFY(out.contains("user:           nobody"));
        QVERIFY(out.contains("user's groups:  nogroup"));
        QVERIFY(out.contains("group:          " + group));
        QVERIFY2(out.contains("Install the program's udev rule"), qPrintable(out));
        // Advice to join a group and log in again is given only for dialout. For the other groups
        // the output must warn against joining and must not mention usermod.
        if (joinAdvised) {
            QVERIFY2(out.contains("\"sudo usermod -aG " + group + " $USER\""), qPrintable(out));
            QVERIFY(out.contains("log out and in again"));
        } else {
            QVERIFY2(!out.contains("usermod"), qPrintable(out));
            QVERIFY2(out.contains("Do not join the port's group " + group), qPrintable(out));
        }
    }

    // ---- doctor: the installation ----

    // A file the catalogue names is missing, another fails its checks, a
    // third is named by nothing: 1, each named.
    void brokenInstallation() {
        SimulatedLink link(Kind::Esc, Esc45);
        FakeMachine machine;
        PlugCable(machine, link.Port());
        Installation installation;
        // The first fault: a file the catalogue names is deleted.
        QVERIFY(QFile::remove(installation.File("DemoEsc80A_V1_0.zvc")));
        QFile bad(installation.File("DemoEsc120A_V1_1.zvc"));
        // The second fault: one extra byte is appended, so the file is no longer whole 24-byte
        // blocks and fails its checks.
        QVERIFY(bad.open(QIODevice::Append));
        bad.write("x"); // no longer whole blocks
        bad.close();
        QFile unused(installation.File("Leftover.zvc"));
        // The third fault: an empty file that no catalogue entry names.
        QVERIFY(unused.open(QIODevice::WriteOnly));
        unused.close();

        const Finished run =
            RunCli({"doctor", "--catalogue", installation.Path()}, MachineEnvironment(machine));
        // Status 1 marks a broken installation, even though the cable and device are healthy.
        QVERIFY2(run.ended && run.exitCode == 1, qPrintable(Explain(run)));
        QVERIFY2(run.out.contains("The firmware file DemoEsc80A_V1_0.zvc, offered for Demo ESC 80A, would be "
                                  "refused"),
                 qPrintable(run.out));
        QVERIFY(run.out.contains("The firmware file does not exist!"));
        QVERIFY(run.out.contains("The firmware file DemoEsc120A_V1_1.zvc, offered for Demo ESC 120A"));
        QVERIFY(run.out.contains("Invalid upgrade file!"));
        QVERIFY(run.out.contains("Fix: Reinstall the program"));
        // 11 files are offered and two fail, which leaves 9 that pass.
        QVERIFY(run.out.contains("OK: 9 of the 11 firmware files offered pass"));
        QVERIFY(run.out.contains("file:  Leftover.zvc"));
        QVERIFY(run.out.contains("its version is 2026.12.01"));

        // The same broken copy, run again with --json. The report must give the same status and
        // classify the same faults.
        const Finished json =
            RunCli({"doctor", "--catalogue", installation.Path(), "--json"}, MachineEnvironment(machine));
        QCOMPARE(json.exitCode, 1);
        const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(report["cable"].toString(), QStringLiteral("usable"));
        QCOMPARE(report["installationBroken"].toBool(), true);
        QCOMPARE(report["exitCode"].toInt(), 1);
        int problems = 0;
        // Counts the findings of kind "problem". Only the missing file and the damaged file count,
        // so the leftover file is reported without being a problem.
        for (const QJsonValue finding : report["findings"].toArray()) {
            problems += finding.toObject()["kind"].toString() == "problem" ? 1 : 0;
        }
        QCOMPARE(problems, 2);
    }

    void missingCatalogue() {
        SimulatedLink link(Kind::Esc, Esc45);
        FakeMachine machine;
        PlugCable(machine, link.Port());
        // An empty folder has no ProductData.db. This is a broken installation with status 1, and
        // the output uses the lost-database message.
        QTemporaryDir empty;
        const Finished run = RunCli({"doctor", "--catalogue", empty.path()}, MachineEnvironment(machine));
        QVERIFY2(run.ended && run.exitCode == 1, qPrintable(Explain(run)));
        QVERIFY(run.out.contains("The database is lost, please reinstall the program!"));
    }
};

// The tests create no GUI application object, and the program under test is always run as a
// separate process.
QTEST_GUILESS_MAIN(TestCliDoctor)
#include "test_doctor.moc"
