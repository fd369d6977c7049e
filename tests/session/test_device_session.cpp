// Sessions as the front ends use them, against simulated cables: several
// live side by side in one process, each with its own cable, catalogue,
// monitor and worker, and an update's outcome comes back as a value.
#include "tools/devicesim/DemoDevices.h"
#include "session/DeviceSession.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "link/PortSource.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "update/UpdateView.h"

#include <QFile>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

using devicesim::SimulatedDevice;

QString DemoFolder() { return QStringLiteral(ZUDA_RUNTIME_DIR "/"); }

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes what the update shows.
class QuietView : public UpdateView {
public:
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString&, BoxKind, BoxCaption) override {}
};

// One simulated ESC of the 24-byte block protocol behind its own cable, and
// a session on that cable alone.
struct Station {
    Station() : device(SimulatedDevice::Kind::Esc) {
        device.SetIdentification(devicesim::demo::Esc120A);
        device.SetEscLoader(SimulatedDevice::EscLoader::Blocks);
        cable.SetResponder(device.MakeResponder());
        ports.SetEntries({cable.PortEntry()});
        session = std::make_unique<DeviceSession>(ports, DemoFolder());
    }
    devicesim::DeviceSimulator cable;
    SimulatedDevice device;
    FixedPortSource ports;
    std::unique_ptr<DeviceSession> session;
};

} // namespace

class DeviceSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Three cables written at once from one process: each device holds its
    // own file byte for byte, and each session says so as a value.
    void sessionsSideBySideWriteTheirOwnDevices() {
        const QStringList files{QStringLiteral("DemoEsc120A_V1_0"), QStringLiteral("DemoEsc120A_V1_1"),
                                QStringLiteral("DemoEsc120A_V1_0")};
        std::vector<std::unique_ptr<Station>> stations;
        for (int i = 0; i < files.size(); ++i) {
            stations.push_back(std::make_unique<Station>());
            DeviceSession& session = *stations.back()->session;
            QCOMPARE(session.OpenCatalogue(), CatalogueOpenResult::Opened);
            QCOMPARE(session.Identify(DeviceMode::Esc, false), DeviceSession::Found::Identified);
            const FirmwareOffer offer = session.Offer();
            QCOMPARE(offer.model, QStringLiteral("Demo ESC 120A"));
            QVERIFY(offer.IndexOf(files[i]) >= 0);
            QVERIFY(!session.WriteQuestion());
        }

        std::vector<UpdateResult> results(files.size());
        std::vector<std::thread> writers;
        for (int i = 0; i < files.size(); ++i) {
            writers.emplace_back([&, i] {
                DeviceSession& session = *stations[i]->session;
                QuietView view;
                results[i] = session.RunUpdate(view, files[i]);
            });
        }
        for (std::thread& writer : writers) {
            writer.join();
        }

        for (int i = 0; i < files.size(); ++i) {
            QCOMPARE(results[i].outcome, UpdateOutcome::Completed);
            const QByteArray file = ReadFile(DemoFolder() + QStringLiteral("Firmware/") + files[i] + ".zvc");
            QVERIFY(!file.isEmpty());
            const std::vector<std::uint8_t> flash = stations[i]->device.Flash();
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(flash.data()), qsizetype(flash.size())), file);
            // Each device answers again with the firmware just written.
            QVERIFY(stations[i]->session->AwaitReidentification());
            QCOMPARE(stations[i]->session->State().ReadIdentification().firmwareFileName, files[i]);
        }
    }

    // Outcomes as values: a file the catalogue does not hold is refused
    // before anything is sent; a device gone before the write does not
    // answer; the window's worker keeps the last result.
    void outcomesAreValues() {
        Station station;
        DeviceSession& session = *station.session;
        QCOMPARE(session.OpenCatalogue(), CatalogueOpenResult::Opened);
        QCOMPARE(session.Identify(DeviceMode::Esc, false), DeviceSession::Found::Identified);

        QuietView view;
        const UpdateResult refused = session.RunUpdate(view, QStringLiteral("NoSuchFile"));
        QCOMPARE(refused.outcome, UpdateOutcome::Refused);
        QVERIFY(refused.message);
        QCOMPARE(QString::fromLatin1(refused.message->text), QStringLiteral("The firmware file does not exist!"));
        QVERIFY(!refused.FlashTouched());
        QCOMPARE(station.device.CommandCount(0xD6), 0);

        const QString written = QStringLiteral("DemoEsc120A_V1_1");
        QVERIFY(!session.LastUpdateResult());
        QVERIFY(session.StartUpdate(view, written));
        session.WaitForUpdate();
        QVERIFY(session.LastUpdateResult());
        QCOMPARE(session.LastUpdateResult()->outcome, UpdateOutcome::Completed);

        session.ChooseDevice(DeviceMode::ProgramCard); // no card behind this cable
        const UpdateResult absent = session.RunUpdate(view, written);
        QCOMPARE(absent.outcome, UpdateOutcome::NotAnswering);
        QCOMPARE(QString::fromLatin1(absent.message->text), QStringLiteral("Program Card Connection Error!"));
    }

    // The catalogue opened on a thread of its own while the caller goes on
    // gives what opening it in place gives, read version included, for a
    // catalogue that opens and one that is missing; an opening never taken
    // ends with the session.
    void catalogueOpenedAheadGivesTheSameResult() {
        FixedPortSource none;
        {
            DeviceSession inPlace(none, DemoFolder());
            QCOMPARE(inPlace.OpenCatalogue(), CatalogueOpenResult::Opened);
            DeviceSession ahead(none, DemoFolder());
            ahead.BeginOpeningCatalogue();
            ahead.BeginOpeningCatalogue();
            QCOMPARE(ahead.OpenCatalogue(), CatalogueOpenResult::Opened);
            QVERIFY(!ahead.CatalogueVersion().isEmpty());
            QCOMPARE(ahead.CatalogueVersion(), inPlace.CatalogueVersion());
            QCOMPARE(ahead.Catalogue().ListEscModels(), inPlace.Catalogue().ListEscModels());
        }
        {
            DeviceSession missing(none, QStringLiteral("/nonexistent-folder/"));
            missing.BeginOpeningCatalogue();
            QCOMPARE(missing.OpenCatalogue(), CatalogueOpenResult::FileMissing);
            QVERIFY(!missing.Catalogue().IsOpen());
        }
        {
            DeviceSession neverTaken(none, DemoFolder());
            neverTaken.BeginOpeningCatalogue();
        }
    }

    // A monitor started with no device chosen sleeps (ConnectionMonitor::IdlePause,
    // 5 s); choosing the device wakes it, and the device is found at once,
    // long before that pause would have ended.
    void choosingTheDeviceWakesTheMonitor() {
        Station station;
        DeviceSession& session = *station.session;
        QCOMPARE(session.OpenCatalogue(), CatalogueOpenResult::Opened);
        session.StartMonitor();
        QTest::qWait(300);
        QCOMPARE(session.State().connectionState.load(), ConnectionState::NoLink);
        session.ChooseDevice(DeviceMode::Esc);
        QTRY_COMPARE_WITH_TIMEOUT(session.State().connectionState.load(), ConnectionState::Device, 4000);
        session.Close();
    }

    // The session's monitor hears of port changes from the system's source
    // (what lets its search sleep between looks): the source it puts in front
    // of the system's hands the watch on.
    void sessionMonitorWatchesTheSystemsPorts() {
        struct WatchingSource : FixedPortSource {
            std::unique_ptr<PortChangeWatch> WatchChanges() override {
                ++watchesGiven;
                return MakeSleepingWatch();
            }
            int watchesGiven = 0;
        };
        WatchingSource system;
        DeviceSession session(system, DemoFolder());
        QCOMPARE(system.watchesGiven, 1);
    }

    // The start-up texts are written in one place for both front ends.
    void startUpErrorTexts() {
        QCOMPARE(CatalogueOpenErrorText(CatalogueOpenResult::Opened), QString());
        QCOMPARE(CatalogueOpenErrorText(CatalogueOpenResult::FileMissing),
                 QStringLiteral("The database is lost, please reinstall the program!"));
        QCOMPARE(CatalogueOpenErrorText(CatalogueOpenResult::OpenFailed), QStringLiteral("Failed to open the database!"));

        FixedPortSource none;
        DeviceSession session(none, QStringLiteral("/nonexistent-folder/"));
        QCOMPARE(session.OpenCatalogue(), CatalogueOpenResult::FileMissing);
    }
};

QTEST_GUILESS_MAIN(DeviceSessionTest)
#include "test_device_session.moc"
