#pragma once

#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "tools/devicesim/FakeSystemRoot.h"
#include "tools/devicesim/SimulatedDevice.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <csignal>

// The built command-line program run as a user runs it, against a simulated
// cable and device that live in the test's process: the program opens the
// simulator's pseudo-terminal as its serial port.
namespace cli_rig {

inline QString Program() { return QStringLiteral(ZUDA_CLI); }
// The folder the build puts the program, the demo catalogue and its
// firmware files in.
inline QString RuntimeDirectory() { return QStringLiteral(ZUDA_RUNTIME_DIR); }

// A fake /sys and /dev with one link cable per simulator; the program reads
// it through ZUDA_SYSTEM_ROOT. The benchmarks use it too.
using devicesim::FakeSystemRootWithCables;

// The demo catalogue's devices, by their identification bytes.
using DeviceBytes = devicesim::SimulatedDevice::Identification;
inline constexpr DeviceBytes Esc45 = devicesim::demo::Esc45A;
inline constexpr DeviceBytes Esc120 = devicesim::demo::Esc120A;
inline constexpr DeviceBytes Card1 = devicesim::demo::ProgramCard1;
// Hardware of "Demo ESC 45A" running "ESC 80A V1.0", the firmware of
// another model.
inline constexpr DeviceBytes Esc45RunningEsc80{32, 80, 1, 0, 69, 83, 1, 45};

struct Finished {
    bool ended = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// The test's environment without a system root of its own.
inline QProcessEnvironment CleanEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ZUDA_SYSTEM_ROOT"));
    return environment;
}

// One run of the program; its standard input is a pipe, no terminal.
// inChild runs in the new process before the program starts (to start it
// with a signal ignored, as nohup does).
class CliProcess {
public:
    explicit CliProcess(const QStringList& arguments, const QProcessEnvironment& environment = CleanEnvironment(),
                        const std::function<void()>& inChild = {}) {
        process.setProcessEnvironment(environment);
        // Started as from a terminal, with the stop signals at their default:
        // a test runner started as a background job or under nohup must not
        // hand its ignored signals on to the program under test.
        process.setChildProcessModifier([inChild] {
            for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
                ::signal(stop, SIG_DFL);
            }
            if (inChild) {
                inChild();
            }
        });
        process.start(Program(), arguments);
        process.waitForStarted();
    }
    ~CliProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    void Interrupt() { Signal(SIGINT); }
    void Signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }
    bool Running() { return process.state() == QProcess::Running; }

    Finished Wait(int limitMs = 60000) {
        Finished finished;
        // A test that ran the event loop meanwhile may have seen it end already.
        const bool done = process.state() == QProcess::NotRunning || process.waitForFinished(limitMs);
        finished.ended = done && process.exitStatus() == QProcess::NormalExit;
        finished.exitCode = process.exitCode();
        finished.out = QString::fromUtf8(process.readAllStandardOutput());
        finished.err = QString::fromUtf8(process.readAllStandardError());
        return finished;
    }

    QProcess process;
};

// A run's status and output, for a failed check's message.
inline QString Explain(const Finished& run) {
    return QStringLiteral("exit %1 (ended %2)\nstdout:\n%3\nstderr:\n%4")
        .arg(run.exitCode)
        .arg(run.ended)
        .arg(run.out, run.err);
}

inline Finished RunCli(const QStringList& arguments, const QProcessEnvironment& environment = CleanEnvironment()) {
    return CliProcess(arguments, environment).Wait();
}

// A device of the demo catalogue behind a simulated cable.
struct SimulatedLink {
    SimulatedLink(devicesim::SimulatedDevice::Kind kind, const DeviceBytes& identification,
                  devicesim::SimulatedDevice::EscLoader loader = devicesim::SimulatedDevice::EscLoader::Records)
        : device(kind) {
        device.SetIdentification(identification);
        device.SetEscLoader(loader);
        cable.SetResponder(device.MakeResponder());
    }
    QString Port() const { return cable.SlavePath(); }

    devicesim::DeviceSimulator cable;
    devicesim::SimulatedDevice device;
};

// A copy of the demo catalogue with a Firmware folder of the test's own.
class CatalogueCopy {
public:
    CatalogueCopy() {
        QFile::copy(RuntimeDirectory() + "/ProductData.db", folder.path() + "/ProductData.db");
        QDir(folder.path()).mkdir("Firmware");
    }
    QString Path() const { return folder.path(); }
    void Put(const QString& fileName, const QByteArray& content) {
        QFile file(folder.path() + "/Firmware/" + fileName);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

private:
    QTemporaryDir folder;
};

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log's lines, each parsed; an unparsable line fails the test.
inline std::vector<QJsonObject> LogLines(const QString& path) {
    std::vector<QJsonObject> lines;
    for (const QByteArray& line : ReadFile(path).split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning("log line is no JSON object: %s", line.constData());
            return {};
        }
        lines.push_back(document.object());
    }
    return lines;
}

// What a device must have received, packet by packet, for a firmware file,
// worked out from the file's text here rather than by the program's decoders.
//   ".zvc" colon records: one packet per line, the colon and the pairs' bytes.
//   ".zvc" blocks: the file in 24-byte pieces.
//   ".xup": the hex text's bytes, split at each record's two length bytes.
inline std::vector<std::vector<std::uint8_t>> ExpectedPackets(const QByteArray& file, const QString& kind) {
    std::vector<std::vector<std::uint8_t>> packets;
    const auto toPacket = [](const QByteArray& bytes) {
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    if (kind == QStringLiteral("records")) {
        for (QByteArray line : file.split('\n')) {
            line = line.trimmed();
            if (!line.isEmpty()) {
                packets.push_back(toPacket(QByteArray(1, ':') + QByteArray::fromHex(line.mid(1))));
            }
        }
    } else if (kind == QStringLiteral("blocks")) {
        for (qsizetype at = 0; at < file.size(); at += 24) {
            packets.push_back(toPacket(file.mid(at, 24)));
        }
    } else {
        const QByteArray image = QByteArray::fromHex(file.simplified().replace(' ', QByteArray()));
        for (qsizetype at = 0; at + 2 <= image.size();) {
            const qsizetype length = 2 + (static_cast<std::uint8_t>(image[at]) << 8 | static_cast<std::uint8_t>(image[at + 1]));
            packets.push_back(toPacket(image.mid(at, length)));
            at += length;
        }
    }
    return packets;
}

} // namespace cli_rig
