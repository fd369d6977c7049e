// Firmware transfer speed against the physical limit: the simulated device
// paced at 19200 baud 8N1, the update's own code on the other side of a
// pseudo-terminal. For every packet of N bytes the wire needs N + 1 byte
// times (the echo comes back while the packet goes out, the acknowledgement
// follows); each handshake command needs two. Prints measured / wire time.
//
//   update_bench [intel-hex-file]
// Without a file the largest one in tests/data/ihex is used.
#include "device/ConnectionMonitor.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "update/FirmwareDecoders.h"
#include "device/LinkState.h"
#include "link/PortSource.h"
#include "catalogue/ProductCatalogue.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "update/UpdateView.h"
#include "update/UpdateWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double ByteSeconds = 10.0 / 19200.0;

class QuietView : public UpdateView {
public:
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString& text, BoxKind, BoxCaption) override { failure = text; }
    QString failure;
};

// One timed update; returns measured seconds, or a negative value on failure.
double TimeUpdate(const QByteArray& content, bool blocks, double& wireSeconds) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("Firmware"));
    QFile file(folder.path() + QStringLiteral("/Firmware/Bench.zvc"));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();

    devicesim::DeviceSimulator cable;
    devicesim::SimulatedDevice esc(devicesim::SimulatedDevice::Kind::Esc);
    esc.SetEscLoader(blocks ? devicesim::SimulatedDevice::EscLoader::Blocks
                            : devicesim::SimulatedDevice::EscLoader::Records);
    cable.SetResponder(esc.MakeResponder());
    cable.SetPaced(true);
    FixedPortSource ports({cable.PortEntry()});
    ProductCatalogue catalogue;
    LinkState state;
    const QString programFolder = folder.path() + QLatin1Char('/');
    state.deviceMode = DeviceMode::Esc;
    Identification found;
    found.updateType = blocks ? QStringLiteral("2") : QStringLiteral("1");
    state.WriteIdentification(found);
    state.DiscoverLink(ports);
    state.connectionState = ConnectionState::Device;
    ConnectionMonitor monitor(state, catalogue, ports, [] {});
    QuietView view;

    // Three handshake commands, then the packets.
    wireSeconds = 3 * 2 * ByteSeconds;
    if (blocks) {
        wireSeconds += double(content.size() / 24) * 25 * ByteSeconds;
    } else {
        for (const auto& line : FirmwareDecoders::DecodeRecordFile(content).lines) {
            wireSeconds += double(line.size() + 1) * ByteSeconds;
        }
    }
    const auto start = Clock::now();
    UpdateWorker::RunUpdate(state, monitor, view, QStringLiteral("Bench"), programFolder, std::chrono::milliseconds(0));
    const double measured = std::chrono::duration<double>(Clock::now() - start).count();
    monitor.Stop();
    if (!view.failure.isEmpty()) {
        std::fprintf(stderr, "update failed: %s\n", qPrintable(view.failure));
        return -1;
    }
    return measured;
}

void Report(const char* what, double measured, double wire) {
    std::printf("%-44s %8.2f s measured, %8.2f s wire, ratio %.3f\n", what, measured, wire, measured / wire);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString hexPath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (hexPath.isEmpty()) {
        qint64 largest = -1;
        QDirIterator files(QStringLiteral(ZUDA_IHEX_DIR), {QStringLiteral("*.hex")});
        while (files.hasNext()) {
            const QString path = files.next();
            if (!path.contains(QLatin1String("lowercase")) && QFileInfo(path).size() > largest) {
                largest = QFileInfo(path).size();
                hexPath = path;
            }
        }
    }

    QByteArray blocks;
    for (int i = 0; i < 65544; ++i) { // 64 KiB rounded up to whole blocks
        blocks.append(char(i * 31 + 7));
    }
    double wire = 0;
    const double blockSeconds = TimeUpdate(blocks, true, wire);
    if (blockSeconds < 0) {
        return 1;
    }
    Report("64 KiB block image (2731 blocks)", blockSeconds, wire);

    QFile hex(hexPath);
    if (!hex.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(hexPath));
        return 1;
    }
    const double hexSeconds = TimeUpdate(hex.readAll(), false, wire);
    if (hexSeconds < 0) {
        return 1;
    }
    Report(qPrintable(QFileInfo(hexPath).fileName()), hexSeconds, wire);
    return 0;
}
