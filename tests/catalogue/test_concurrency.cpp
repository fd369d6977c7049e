// The window's thread and the monitor's thread share one catalogue connection,
// and the window may close or reopen it while the monitor is identifying. The
// library serialises calls on one connection by itself; what it cannot do is
// keep a close from landing while another thread's statement is still live.
// Such a close fails, the connection and its open file are lost for good, and
// a lookup may step a freed connection. Keeping the two apart is the
// catalogue's own lock's job, and what this test drives.

#include "tests/support/CatalogueFixture.h"
#include "catalogue/ProductCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

// How many of this process's descriptors have the file open.
int OpenDescriptorsOn(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& entry : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        if (entry.symLinkTarget() == target) {
            ++count;
        }
    }
    return count;
}

} // namespace

class CatalogueConcurrencyTest : public QObject {
    Q_OBJECT

private slots:
    void lookupsSurviveCloseAndReopenFromAnotherThread();
};

void CatalogueConcurrencyTest::lookupsSurviveCloseAndReopenFromAnotherThread() {
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(CatalogueFixture::Schema +
                           "INSERT INTO DeviceList VALUES ('Card', 0, 2, 2, 2, 2, NULL, 1);"
                           "INSERT INTO DeviceList VALUES ('Fast ESC', 1, 1, 1, 1, 1, '2', 1);"
                           "INSERT INTO DeviceList VALUES ('Slow ESC', 1, 1, 1, 2, 2, '1', 1);"
                           "INSERT INTO FirmwareList VALUES ('C1', 'Card_1', 'Card', 3, 3, 3, 3, 1);"
                           "INSERT INTO FirmwareList VALUES ('C2', 'Card_2', 'Card', 3, 3, 3, 4, 1);"
                           "INSERT INTO FirmwareList VALUES ('F1', 'Fast_1', 'Fast ESC', 4, 4, 4, 4, 1);"
                           "INSERT INTO FirmwareList VALUES ('F2', 'Fast_2', 'Fast ESC', 4, 4, 4, 5, 0);"
                           "INSERT INTO DBVerInfo VALUES (1, 'T', 'N', 'C', '2026.12.01');"),
             qPrintable(fixture.Failure()));
    ProductCatalogue catalogue;
    QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);

    // Each lookup sees the catalogue either open (the whole answer) or closed
    // (the reset value); never a half of each, never a freed connection.
    std::atomic<bool> windowDone{false};
    std::atomic<int> monitorFaults{0};
    std::atomic<int> answeredWhileOpen{0};
    std::thread monitor([&] {
        while (!windowDone) {
            const QString model = catalogue.FindModelByHardwareVersion(1, 1, 1, 1);
            const FirmwareMatch firmware = catalogue.FindFirmwareBySoftwareVersion(4, 4, 4, 4);
            const QStringList files = catalogue.ListFirmwareFiles(QStringLiteral("Fast ESC"));
            const QStringList cardFiles = catalogue.ListProgramCardFirmware();
            const bool modelOk = model == "Fast ESC" || model.isEmpty();
            const bool firmwareOk = (firmware.firmwareFileName == "Fast_1" && firmware.firmwareName == "F1") ||
                                    (firmware.firmwareFileName.isEmpty() && firmware.firmwareName == "Unknown Version");
            const bool filesOk = files == QStringList{"Fast_1", "Fast_2"} || files.isEmpty();
            const bool cardFilesOk = cardFiles == QStringList{"Card_1", "Card_2"} || cardFiles.isEmpty();
            if (!modelOk || !firmwareOk || !filesOk || !cardFilesOk) {
                ++monitorFaults;
            }
            if (!model.isEmpty()) {
                ++answeredWhileOpen;
            }
        }
    });

    int reopenFailures = 0;
    for (int round = 0; round < 100; ++round) {
        catalogue.CloseCatalogue();
        std::this_thread::yield();
        if (catalogue.OpenCatalogue(fixture.Directory()) != CatalogueOpenResult::Opened) {
            ++reopenFailures;
        }
        QString version;
        catalogue.ReadCatalogueVersion(version);
        if (version != "2026.12.01") {
            ++reopenFailures;
        }
    }
    // Let the monitor see the catalogue open at least once more before ending.
    const int answeredBefore = answeredWhileOpen.load();
    QTRY_VERIFY_WITH_TIMEOUT(answeredWhileOpen.load() > answeredBefore, 5000);
    windowDone = true;
    monitor.join();

    QCOMPARE(reopenFailures, 0);
    QCOMPARE(monitorFaults.load(), 0);
    QVERIFY(catalogue.IsOpen());
    // Every close really closed: nothing of the 100 connections is left open.
    catalogue.CloseCatalogue();
    QCOMPARE(OpenDescriptorsOn(fixture.Directory() + QLatin1String(ProductCatalogue::FileName)), 0);
}

QTEST_GUILESS_MAIN(CatalogueConcurrencyTest)
#include "test_concurrency.moc"
