// zuda-link-cli writing many devices in one run: every cable at once (--all
// behind a fake system with several cables, or --port given more than once),
// device after device on one cable (--repeat, --count), the log of each, the
// summary, and the one exit status of the run.
#include "tests/support/CliRig.h"
#include "tests/support/NodeOpens.h"
#include "link/NoEchoPorts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;
using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;
using Loader = devicesim::SimulatedDevice::EscLoader;

namespace {

const QString Firmware = QStringLiteral("DemoEsc120A_V1_1");

QByteArray FirmwareFile() { return ReadFile(RuntimeDirectory() + "/Firmware/" + Firmware + ".zvc"); }

QByteArray FlashOf(const devicesim::SimulatedDevice& device) {
    const std::vector<std::uint8_t> flash = device.Flash();
    return QByteArray(reinterpret_cast<const char*>(flash.data()), qsizetype(flash.size()));
}

// Several cables, each with a block-protocol ESC behind it ("Demo ESC 120A"
// running "ESC 120A V1.0" unless told otherwise), on a fake system that lists
// them as ttyUSB0, ttyUSB1, ...
class Cables {
public:
    explicit Cables(const std::vector<DeviceBytes>& devices, bool paced = false) {
        QStringList terminals;
        for (const DeviceBytes& bytes : devices) {
            auto link = std::make_unique<SimulatedLink>(Kind::Esc, bytes, Loader::Blocks);
            link->cable.SetPaced(paced);
            terminals << link->Port();
            links.push_back(std::move(link));
        }
        root = std::make_unique<FakeSystemRootWithCables>(terminals);
    }
    QStringList Arguments(const QStringList& more) const {
        return QStringList{"write", "--device", "esc", "--firmware", Firmware, "--catalogue", RuntimeDirectory()} + more;
    }
    std::unique_ptr<CliProcess> Start(const QStringList& more) const {
        return std::make_unique<CliProcess>(Arguments(more), root->Environment());
    }
    QString Port(int at) const { return root->Port(at); }
    QString RootPath() const { return root->Path(); }

    std::vector<std::unique_ptr<SimulatedLink>> links;
    std::unique_ptr<FakeSystemRootWithCables> root;
};

// The log's line for a port; an empty object when there is none or several.
QJsonObject LineFor(const std::vector<QJsonObject>& lines, const QString& port) {
    QJsonObject found;
    int count = 0;
    for (const QJsonObject& line : lines) {
        if (line["port"].toString() == port) {
            found = line;
            ++count;
        }
    }
    return count == 1 ? found : QJsonObject();
}

// Waits (without a test limit of its own beyond limit) until the log holds
// count lines.
bool WaitForLogLines(const QString& path, std::size_t count, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (LogLines(path).size() < count) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

// The program run as on a disk that fills up: no file it writes may grow past
// limit bytes, so a write that crosses it writes what fits and comes back
// short, as on a full disk. The limit's signal, which would end the program
// instead, is ignored.
Finished RunWithFileSizeLimit(const QStringList& arguments, const QProcessEnvironment& environment, rlim_t limit) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([limit] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    process.start(Program(), arguments);
    Finished finished;
    finished.ended = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    finished.exitCode = process.exitCode();
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

} // namespace

class TestCliManyDevices : public QObject {
    Q_OBJECT

private slots:
    // Three cables found by the system, or named with --port: each ESC holds
    // the file byte for byte, the log tells each, the summary counts them.
    void everyCableWrittenAtOnce_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("--all") << false;
        QTest::newRow("--port three times") << true;
    }

    void everyCableWrittenAtOnce() {
        QFETCH(bool, named);
        Cables cables({Esc120, Esc120, Esc120});
        QTemporaryDir folder;
        const QString log = folder.path() + "/writes.jsonl";
        QStringList more{"--log", log};
        if (named) {
            more << "--port" << cables.Port(0) << "--port" << cables.Port(1) << "--port" << cables.Port(2);
        } else {
            more << "--all";
        }

        const Finished run = cables.Start(more)->Wait(120000);

        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        const std::vector<QJsonObject> lines = LogLines(log);
        QCOMPARE(lines.size(), std::size_t(3));
        for (int at = 0; at < 3; ++at) {
            QCOMPARE(FlashOf(cables.links[std::size_t(at)]->device), FirmwareFile());
            const QJsonObject line = LineFor(lines, cables.Port(at));
            QCOMPARE(line["outcome"].toString(), QString("written"));
            QCOMPARE(line["exit"].toInt(-1), 0);
            QCOMPARE(line["device"].toString(), QString("esc"));
            QCOMPARE(line["model"].toString(), QString("Demo ESC 120A"));
            QCOMPARE(line["before"].toString(), QString("ESC 120A V1.0"));
            QCOMPARE(line["written"].toString(), Firmware);
            QCOMPARE(line["after"].toString(), QString("ESC 120A V1.1"));
            QVERIFY(line["seconds"].toDouble() > 0);
            QVERIFY(line["usbSerial"].isNull());
            QVERIFY(QDateTime::fromString(line["time"].toString(), Qt::ISODateWithMs).isValid());
            QVERIFY(line["time"].toString().endsWith('Z'));
            QVERIFY2(run.out.contains(QStringLiteral("[ttyUSB%1] Written: %2").arg(at).arg(Firmware)), qPrintable(run.out));
        }
        QVERIFY2(run.out.contains("Devices: 3 written, 0 refused, 0 failed, 0 not answering."), qPrintable(run.out));
    }

    // A failure on one cable ends only that cable's write; the run's status
    // is the most urgent of all.
    void oneCableFailsTheOthersFinish_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("pulled mid-transfer") << "pulled" << 6 << "failed";
        QTest::newRow("another model: file not offered") << "model" << 2 << "refused";
        QTest::newRow("no device behind it") << "silent" << 4 << "not-answering";
        QTest::newRow("port held by another program") << "held" << 3 << "not-answering";
        QTest::newRow("port open in another program, as the system tells") << "open elsewhere" << 3 << "not-answering";
    }

    void oneCableFailsTheOthersFinish() {
        QFETCH(QString, failure);
        QFETCH(int, exitCode);
        QFETCH(QString, outcome);
        const DeviceBytes odd = failure == "model" ? Esc45 : Esc120;
        Cables cables({Esc120, odd, Esc120}, failure == "pulled");
        if (failure == "silent") {
            cables.links[1]->cable.SetResponder({});
        }
        const int holder = failure == "held" ? ::open(qPrintable(cables.links[1]->Port()), O_RDWR | O_NOCTTY | O_NONBLOCK) : -1;
        const auto letGo = qScopeGuard([holder] {
            if (holder >= 0) {
                ::close(holder);
            }
        });
        QVERIFY(failure != "held" || (holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0));
        if (failure == "open elsewhere") {
            // A terminal program with the port open, as the process table
            // shows it; it took no lock, so only the table tells.
            const QString process = cables.RootPath() + "/proc/4242";
            QVERIFY(QDir().mkpath(process + "/fd"));
            QVERIFY(QFile::link(cables.links[1]->Port(), process + "/fd/3"));
            QFile comm(process + "/comm");
            QVERIFY(comm.open(QIODevice::WriteOnly) && comm.write("minicom\n") > 0);
        }
        NodeOpens opens(cables.links[1]->Port());
        QTemporaryDir folder;
        const QString log = folder.path() + "/writes.jsonl";
        const auto cli = cables.Start({"--all", "--log", log});
        if (failure == "pulled") {
            QVERIFY(cables.links[1]->device.WaitForPacketAttempts(20, 60s));
            cables.links[1]->cable.HangUp();
        }

        const Finished run = cli->Wait(180000);

        QVERIFY2(run.ended && run.exitCode == exitCode, qPrintable(Explain(run)));
        QCOMPARE(FlashOf(cables.links[0]->device), FirmwareFile());
        QCOMPARE(FlashOf(cables.links[2]->device), FirmwareFile());
        QVERIFY(FlashOf(cables.links[1]->device) != FirmwareFile());
        const std::vector<QJsonObject> lines = LogLines(log);
        QCOMPARE(lines.size(), std::size_t(3));
        QCOMPARE(LineFor(lines, cables.Port(0))["outcome"].toString(), QString("written"));
        QCOMPARE(LineFor(lines, cables.Port(2))["outcome"].toString(), QString("written"));
        const QJsonObject failed = LineFor(lines, cables.Port(1));
        QCOMPARE(failed["outcome"].toString(), outcome);
        QCOMPARE(failed["exit"].toInt(-1), exitCode);
        QVERIFY(failed["after"].isNull());
        QVERIFY2(run.out.contains("Devices: 2 written"), qPrintable(run.out));
        QVERIFY2(run.err.contains("[ttyUSB1] "), qPrintable(run.err));
        if (failure == "held" || failure == "open elsewhere") {
            QVERIFY2(run.err.contains("[ttyUSB1] Not written: " + cables.Port(1) + " is in use by another program"),
                     qPrintable(run.err));
        }
        if (failure == "open elsewhere") {
            // Left untouched: never opened, so no purge and no byte.
            QCOMPARE(opens.Count(), 0);
            QVERIFY(cables.links[1]->cable.Received().empty());
        }
    }

    // A gadget on the cable's bridge chip (no echo, no answer) among the
    // cables: probed three times, then left alone; the run, in which every
    // device was written, ends with 0 and counts the port apart.
    void aPortWithoutEchoDoesNotFailTheRun() {
        Cables cables({Esc120, Esc120});
        cables.links[1]->cable.SetEcho(false);
        NodeOpens opens(cables.links[1]->Port());
        QVERIFY(opens.IsWatching());
        QTemporaryDir folder;
        const QString log = folder.path() + "/writes.jsonl";

        const Finished run = cables.Start({"--all", "--log", log})->Wait(120000);

        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QCOMPARE(FlashOf(cables.links[0]->device), FirmwareFile());
        QVERIFY2(opens.Count() <= NoEchoPorts::ProbesBeforeLeavingAlone, qPrintable(QString::number(opens.Count())));
        QVERIFY(cables.links[1]->cable.Received().size() <= std::size_t(NoEchoPorts::ProbesBeforeLeavingAlone));
        QCOMPARE(LogLines(log).size(), std::size_t(1)); // a device's line; the gadget had none
        QVERIFY2(run.out.contains("Devices: 1 written, 0 refused, 0 failed, 0 not answering. Ports without a link "
                                  "cable, left alone: 1."),
                 qPrintable(run.out));
        QVERIFY2(run.err.contains("[ttyUSB1] Left alone: not even the echo"), qPrintable(run.err));
    }

    // One cable, device after device: the first written, unplugged (it stops
    // answering), the next plugged in and written; then the run ends by
    // --count, or by Ctrl-C while it waits for a third.
    void repeatOnOneCable_data() {
        QTest::addColumn<bool>("byCount");
        QTest::newRow("--count 2") << true;
        QTest::newRow("Ctrl-C while waiting") << false;
    }

    void repeatOnOneCable() {
        QFETCH(bool, byCount);
        SimulatedLink link(Kind::Esc, Esc120, Loader::Blocks);
        QTemporaryDir folder;
        const QString log = folder.path() + "/writes.jsonl";
        QStringList arguments{"write", "--device", "esc", "--firmware", Firmware, "--catalogue", RuntimeDirectory(),
                              "--port", link.Port(), "--repeat", "--log", log};
        if (byCount) {
            arguments << "--count" << "2";
        }
        CliProcess cli(arguments);
        QVERIFY(WaitForLogLines(log, 1, 60s));
        QCOMPARE(FlashOf(link.device), FirmwareFile());
        // Written and still plugged in: it is not written again.
        const std::size_t onePass = ExpectedPackets(FirmwareFile(), "blocks").size();
        QTest::qWait(1500);
        QCOMPARE(link.device.ReceivedPacketAttempts().size(), onePass);

        // Unplugged: the cable still echoes, nothing answers. Then the next.
        link.cable.SetResponder({});
        QTest::qWait(3000);
        QVERIFY(cli.Running());
        devicesim::SimulatedDevice next(Kind::Esc);
        next.SetIdentification(Esc120);
        next.SetEscLoader(Loader::Blocks);
        link.cable.SetResponder(next.MakeResponder());
        QVERIFY(WaitForLogLines(log, 2, 60s));
        QCOMPARE(FlashOf(next), FirmwareFile());
        if (!byCount) {
            link.cable.SetResponder({});
            QTest::qWait(1000);
            QVERIFY(cli.Running());
            cli.Interrupt();
        }

        const Finished run = cli.Wait(60000);

        QVERIFY2(run.ended && run.exitCode == (byCount ? 0 : 130), qPrintable(Explain(run)));
        const std::vector<QJsonObject> lines = LogLines(log);
        QCOMPARE(lines.size(), std::size_t(2));
        for (const QJsonObject& line : lines) {
            QCOMPARE(line["outcome"].toString(), QString("written"));
            QCOMPARE(line["port"].toString(), link.Port());
        }
        QVERIFY2(run.out.contains("Devices: 2 written, 0 refused, 0 failed, 0 not answering."), qPrintable(run.out));
        QVERIFY2(run.err.contains("unplug it and plug in the next"), qPrintable(run.err));
    }

    // Ctrl-C while two cables are in their transfers: both finish (the
    // guard never cuts a flash), nothing new starts, the summary is printed
    // and the status is the interrupt's.
    void ctrlCLetsTheTransfersFinish() {
        Cables cables({Esc120, Esc120}, true);
        QTemporaryDir folder;
        const QString log = folder.path() + "/writes.jsonl";
        const auto cli = cables.Start({"--all", "--repeat", "--log", log});
        QVERIFY(cables.links[0]->device.WaitForPacketAttempts(10, 60s));
        QVERIFY(cables.links[1]->device.WaitForPacketAttempts(10, 60s));
        cli->Interrupt();

        const Finished run = cli->Wait(120000);

        QVERIFY2(run.ended && run.exitCode == 130, qPrintable(Explain(run)));
        QVERIFY(run.err.contains("Stopping after the transfers under way"));
        QCOMPARE(FlashOf(cables.links[0]->device), FirmwareFile());
        QCOMPARE(FlashOf(cables.links[1]->device), FirmwareFile());
        QCOMPARE(LogLines(log).size(), std::size_t(2));
        QVERIFY2(run.out.contains("Devices: 2 written, 0 refused, 0 failed, 0 not answering."), qPrintable(run.out));
    }

    // --count counts the devices of every cable together: two cables, one
    // device in all.
    void countIsForAllCables() {
        Cables cables({Esc120, Esc120});
        QTemporaryDir folder;
        const QString log = folder.path() + "/writes.jsonl";
        const Finished run = cables.Start({"--all", "--repeat", "--count", "1", "--log", log})->Wait(60000);
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QCOMPARE(LogLines(log).size(), std::size_t(1));
        const int written = (FlashOf(cables.links[0]->device) == FirmwareFile() ? 1 : 0) +
                            (FlashOf(cables.links[1]->device) == FirmwareFile() ? 1 : 0);
        QCOMPARE(written, 1);
        QVERIFY2(run.out.contains("Devices: 1 written, 0 refused, 0 failed, 0 not answering."), qPrintable(run.out));
    }

    void fullDiskLeavesOnlyWholeLines_data() {
        QTest::addColumn<int>("devices");
        QTest::addColumn<bool>("all");
        QTest::newRow("one device (--port)") << 1 << false;
        QTest::newRow("two cables (--all)") << 2 << true;
    }

    // The disk fills up while a device's line is written: the fragment is cut
    // back out, so the lines before stay whole and a later line is not glued
    // to it; the run says so and does not end with 0, though every device was
    // written.
    void fullDiskLeavesOnlyWholeLines() {
        QFETCH(int, devices);
        QFETCH(bool, all);
        Cables cables(std::vector<DeviceBytes>(std::size_t(devices), Esc120));
        QTemporaryDir folder;
        const QString log = folder.path() + "/writes.jsonl";
        const QByteArray earlier = R"({"earlier":"line"})" "\n";
        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        }
        QStringList more{"--log", log};
        more << (all ? QStringList{"--all"} : QStringList{"--port", cables.Port(0)});

        const Finished run =
            RunWithFileSizeLimit(cables.Arguments(more), cables.root->Environment(), rlim_t(earlier.size() + 10));

        QVERIFY2(run.ended && run.exitCode == 1, qPrintable(Explain(run)));
        for (const auto& link : cables.links) {
            QCOMPARE(FlashOf(link->device), FirmwareFile());
        }
        QCOMPARE(ReadFile(log), earlier);
        QCOMPARE(run.err.count("the log is cut back to its last whole line"), devices);
        QVERIFY2(run.err.contains("Could not add this"), qPrintable(run.err));
    }

    // A log that is no file on a disk (a pipe, a terminal, /dev/null) has
    // nothing to flush or cut back: its lines are written as before.
    void logThatIsNoFileIsWritten() {
        Cables cables({Esc120});
        const Finished run = cables.Start({"--port", cables.Port(0), "--log", "/dev/null"})->Wait();
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QVERIFY2(!run.err.contains("Could not add"), qPrintable(run.err));
    }

    // A log that cannot be written is found before any device is touched.
    void unwritableLogTouchesNoDevice() {
        Cables cables({Esc120});
        const Finished run = cables.Start({"--all", "--log", "/nonexistent-folder/writes.jsonl"})->Wait();
        QVERIFY2(run.ended && run.exitCode == 2, qPrintable(Explain(run)));
        QVERIFY(run.err.contains("The log /nonexistent-folder/writes.jsonl cannot be written"));
        QVERIFY(cables.links[0]->cable.Received().empty());
    }
};

QTEST_GUILESS_MAIN(TestCliManyDevices)
#include "test_many_devices.moc"
