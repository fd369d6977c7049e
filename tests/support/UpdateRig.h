#pragma once

#include "tests/support/CatalogueFixture.h"
#include "device/ConnectionMonitor.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "device/LinkState.h"
#include "link/PortSource.h"
#include "catalogue/ProductCatalogue.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "update/UpdateView.h"
#include "update/UpdateWorker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <mutex>

// The update's view of the window: records every status text and box, and
// lets a test look at the world while a box is open.
class RecordingUpdateView : public UpdateView {
public:
    struct Box {
        QString text;
        BoxKind kind;
        BoxCaption caption;
    };

    void SetStatusText(const QString& text) override {
        std::lock_guard lock(mutex);
        statuses.append(text);
    }
    void ShowMessage(const QString& text, BoxKind kind, BoxCaption caption) override {
        if (whileBoxOpen) {
            whileBoxOpen();
        }
        std::lock_guard lock(mutex);
        boxes.push_back({text, kind, caption});
    }

    std::function<void()> whileBoxOpen;
    std::mutex mutex;
    QStringList statuses;
    std::vector<Box> boxes;
};

// A simulated cable and device, identified and ready to be written, with the
// connection monitor running and a Firmware folder of the test's own files.
struct UpdateRig {
    using Kind = devicesim::SimulatedDevice::Kind;

    explicit UpdateRig(Kind kind, const QString& updateType = QStringLiteral("1"))
        : cable(std::make_unique<devicesim::DeviceSimulator>()), device(kind) {
        cable->SetResponder(device.MakeResponder());
        ports.SetEntries({cable->PortEntry()});
        // The simulated ESC's hardware version, so that an identification
        // after the update keeps the protocol.
        catalogueFixture.Write(CatalogueFixture::Schema +
                               QStringLiteral("INSERT INTO DeviceList VALUES ('Sim ESC', 1, 49, 10, 2, 1, '%1', 1);")
                                   .arg(updateType)
                                   .toUtf8());
        catalogue.OpenCatalogue(catalogueFixture.Directory());
        programFolder = folder.path() + QLatin1Char('/');
        QDir(folder.path()).mkdir(QStringLiteral("Firmware"));
        state.deviceMode = kind == Kind::Esc ? DeviceMode::Esc : DeviceMode::ProgramCard;
        Identification found;
        found.updateType = updateType;
        state.WriteIdentification(found);
        device.SetEscLoader(updateType == QStringLiteral("2") ? devicesim::SimulatedDevice::EscLoader::Blocks
                                                             : devicesim::SimulatedDevice::EscLoader::Records);
        state.DiscoverLink(ports);
        state.connectionState = ConnectionState::Device;
        monitor = std::make_unique<ConnectionMonitor>(state, catalogue, ports, [] {});
        monitor->Start();
    }
    ~UpdateRig() { monitor->Stop(); }

    // Puts a firmware file in the folder and selects it.
    void Offer(const QString& fileName, const QByteArray& content) {
        QFile file(folder.path() + QStringLiteral("/Firmware/") + fileName);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        chosen = fileName.section(QLatin1Char('.'), 0, 0);
    }

    // The whole update on this thread, with no pause after success.
    UpdateResult Run() {
        return UpdateWorker::RunUpdate(state, *monitor, view, chosen, programFolder, std::chrono::milliseconds(0));
    }

    // A new cable in place of a pulled one.
    void ReplaceCable() {
        cable = std::make_unique<devicesim::DeviceSimulator>();
        cable->SetResponder(device.MakeResponder());
        ports.SetEntries({cable->PortEntry()});
    }

    QTemporaryDir folder;
    QString programFolder;
    // The firmware the user chose, as the front end hands it to the update.
    QString chosen;
    std::unique_ptr<devicesim::DeviceSimulator> cable;
    devicesim::SimulatedDevice device;
    FixedPortSource ports;
    CatalogueFixture catalogueFixture;
    ProductCatalogue catalogue;
    LinkState state;
    std::unique_ptr<ConnectionMonitor> monitor;
    RecordingUpdateView view;
};
