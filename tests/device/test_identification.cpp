#include "device/DeviceCommands.h"
#include "device/DeviceIdentifier.h"
#include "tests/support/LinkRig.h"

#include <QTest>

#include <algorithm>
#include <memory>

using devicesim::Reply;
using devicesim::SimulatedDevice;

class TestIdentification : public QObject {
    Q_OBJECT

private slots:
    // A device that answers in full, as a table: the reply carries no check
    // of its own, so an identity counts once two replies agree and every
    // device is asked twice. An ESC the catalogue does not know still counts
    // as identified; the Program Card's versions overlap in reply bytes 2
    // and 3, and its identification leaves the ESC's update type alone.
    void fullReplyIdentifies_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("reply"); // empty: the simulator's own
        QTest::addColumn<QStringList>("expected"); // hardware, firmware model, name, file, update type
        const int esc = int(SimulatedDevice::Kind::Esc);
        const int card = int(SimulatedDevice::Kind::ProgramCard);
        QTest::newRow("ESC the catalogue knows")
            << esc << QByteArray()
            << QStringList{"Sim ESC One", "Sim ESC One", "Sim ESC FW 1.2.0.5", "SimEsc_1205", "2"};
        QTest::newRow("ESC the catalogue does not know")
            << esc << QByteArray(8, '\x09') << QStringList{"", "", "Unknown Version", "", ""};
        QTest::newRow("Program Card")
            << card << QByteArray() << QStringList{"Sim Card", "Sim Card", "Sim Card FW 1.2.3", "SimCard_123", "2"};
    }
    void fullReplyIdentifies() {
        QFETCH(int, kind);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, expected);
        LinkRig rig{SimulatedDevice::Kind(kind)};
        QVERIFY(rig.StartIn(ConnectionState::Link));
        if (!reply.isEmpty()) {
            SimulatedDevice::Identification bytes{};
            std::copy(reply.begin(), reply.end(), bytes.begin());
            rig.device.SetIdentification(bytes);
        }
        // An update type known from before: only an ESC's reply replaces it.
        rig.state.WriteIdentification({{}, {}, {}, {}, QStringLiteral("2")});
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        QCOMPARE(rig.device.CommandCount(0xD7), 2);
        const Identification found = rig.state.ReadIdentification();
        const QStringList got{found.hardwareModel, found.firmwareModel, found.firmwareName, found.firmwareFileName,
                              found.updateType};
        QCOMPARE(got, expected);
    }

    // A seven-byte answer fails the first query of eight; the next two read
    // seven and agree. The eighth byte is whatever the receive buffer held
    // there from before.
    void sevenByteReplyUsesTheStaleEighthByte() {
        LinkRig rig;
        QVERIFY(rig.StartIn(ConnectionState::Link));
        SimulatedDevice::Identification bytes = SimulatedDevice::DefaultEscIdentification;
        rig.device.SetAnswer(0xD7, Reply{{bytes.begin(), bytes.begin() + 7}, {}});
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        QCOMPARE(rig.device.CommandCount(0xD7), 3);
        // Nothing ever filled byte 7: it is zero.
        QCOMPARE(rig.state.ReadIdentification().hardwareModel, QStringLiteral("Sim ESC Zero"));
        QCOMPARE(rig.state.ReadIdentification().updateType, QStringLiteral("1"));

        // After a full answer that ended in 0x01, a short one keeps that 0x01.
        rig.device.Reset();
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        rig.device.SetAnswer(0xD7, Reply{{0x09, 0x09, 0x09, 0x09, 0x31, 0x0A, 0x02}, {}});
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        QCOMPARE(rig.state.ReadIdentification().hardwareModel, QStringLiteral("Sim ESC One"));
        QCOMPARE(rig.state.ReadIdentification().firmwareName, QStringLiteral("Unknown Version"));
    }

    void tooShortOrSilentLeavesTheResultsAlone_data() {
        QTest::addColumn<int>("replyLength");
        QTest::newRow("six bytes") << 6;
        QTest::newRow("silent") << 0;
    }
    void tooShortOrSilentLeavesTheResultsAlone() {
        QFETCH(int, replyLength);
        LinkRig rig;
        QVERIFY(rig.StartIn(ConnectionState::Link));
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        const SimulatedDevice::Identification bytes = SimulatedDevice::DefaultEscIdentification;
        rig.device.SetAnswer(0xD7, replyLength ? std::optional<Reply>(Reply{{bytes.begin(), bytes.begin() + replyLength}, {}})
                                               : std::nullopt);
        QVERIFY(!IdentifyDevice(rig.state, rig.catalogue));
        QCOMPARE(rig.device.CommandCount(0xD7), 2 + DeviceCommands::IdentifyQueries);
        QCOMPARE(rig.state.ReadIdentification().firmwareName, QStringLiteral("Sim ESC FW 1.2.0.5"));
    }

    // The reply's 200 ms from both sides. A reply that comes too late is no
    // answer to the second query either: the line falls quiet before it.
    void replyTimeLimitFromBothSides_data() {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("identified");
        QTest::addColumn<int>("queries");
        QTest::newRow("after 120 ms") << 120 << true << 2;
        QTest::newRow("after 280 ms") << 280 << false << DeviceCommands::IdentifyQueries;
    }
    void replyTimeLimitFromBothSides() {
        QFETCH(int, delayMs);
        QFETCH(bool, identified);
        QFETCH(int, queries);
        LinkRig rig;
        QVERIFY(rig.StartIn(ConnectionState::Link));
        const SimulatedDevice::Identification bytes = SimulatedDevice::DefaultEscIdentification;
        rig.device.SetAnswer(0xD7, Reply{{bytes.begin(), bytes.end()}, std::chrono::milliseconds(delayMs)});
        QCOMPARE(IdentifyDevice(rig.state, rig.catalogue), identified);
        QCOMPARE(rig.device.CommandCount(0xD7), queries);
        QCOMPARE(rig.state.ReadIdentification().hardwareModel, identified ? QStringLiteral("Sim ESC One") : QString());
    }

    // A stray byte between the query's echo and the reply shifts the reply
    // by one: that read is not taken, the next two agree. A device whose
    // replies never agree is not identified, and what was known stays.
    void shiftedReplyIsNotTakenForAnIdentity_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("everyQuery"); // a different stray before every reply
        QTest::newRow("ESC, one stray") << int(SimulatedDevice::Kind::Esc) << false;
        QTest::newRow("card, one stray") << int(SimulatedDevice::Kind::ProgramCard) << false;
        QTest::newRow("ESC, a stray every time") << int(SimulatedDevice::Kind::Esc) << true;
    }
    void shiftedReplyIsNotTakenForAnIdentity() {
        QFETCH(int, kind);
        QFETCH(bool, everyQuery);
        const bool esc = SimulatedDevice::Kind(kind) == SimulatedDevice::Kind::Esc;
        LinkRig rig{SimulatedDevice::Kind(kind)};
        QVERIFY(rig.StartIn(ConnectionState::Link));
        const Identification before{QStringLiteral("Known"), {}, QStringLiteral("Known FW"), {}, {}};
        rig.state.WriteIdentification(before);
        if (everyQuery) {
            auto responder = rig.device.MakeResponder();
            auto strays = std::make_shared<std::uint8_t>(0x40);
            rig.simulator.SetResponder([=](std::uint8_t received) {
                std::optional<Reply> reply = responder(received);
                if (received == 0xD7 && reply) {
                    reply->strayAfterEcho = {(*strays)++};
                }
                return reply;
            });
        } else {
            rig.device.SetStrayBeforeReply(0xD7, 0x5A);
        }

        const bool identified = IdentifyDevice(rig.state, rig.catalogue);

        QCOMPARE(identified, !everyQuery);
        const Identification found = rig.state.ReadIdentification();
        if (everyQuery) {
            QCOMPARE(rig.device.CommandCount(0xD7), DeviceCommands::IdentifyQueries);
            QCOMPARE(found.hardwareModel, before.hardwareModel);
            QCOMPARE(found.firmwareName, before.firmwareName);
            return;
        }
        QCOMPARE(rig.device.CommandCount(0xD7), 3);
        QCOMPARE(found.hardwareModel, esc ? QStringLiteral("Sim ESC One") : QStringLiteral("Sim Card"));
        QCOMPARE(found.firmwareName, esc ? QStringLiteral("Sim ESC FW 1.2.0.5") : QStringLiteral("Sim Card FW 1.2.3"));
    }

    void noDeviceModeMakesNoLookup() {
        LinkRig rig;
        QVERIFY(rig.StartIn(ConnectionState::Link));
        rig.state.deviceMode = DeviceMode::None;
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        QCOMPARE(rig.state.ReadIdentification().firmwareName, QString());
    }
};

QTEST_GUILESS_MAIN(TestIdentification)
#include "test_identification.moc"
