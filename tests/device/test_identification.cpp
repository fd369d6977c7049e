#include "device/DeviceCommands.h"
#include "device/DeviceIdentifier.h"
#include "tests/support/LinkRig.h"

#include <QTest>

#include <memory>

using devicesim::Reply;
using devicesim::SimulatedDevice;

class TestIdentification : public QObject {
    Q_OBJECT

private slots:
    // The reply carries no check of its own: an identity counts once two
    // replies agree, so a device that answers in full is asked twice.
    void escIsIdentifiedWhenTwoRepliesAgree() {
        LinkRig rig;
        QVERIFY(rig.StartIn(ConnectionState::Link));
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        QCOMPARE(rig.device.CommandCount(0xD7), 2);
        const Identification found = rig.state.ReadIdentification();
        QCOMPARE(found.hardwareModel, QStringLiteral("Sim ESC One"));
        QCOMPARE(found.firmwareModel, QStringLiteral("Sim ESC One"));
        QCOMPARE(found.firmwareName, QStringLiteral("Sim ESC FW 1.2.0.5"));
        QCOMPARE(found.firmwareFileName, QStringLiteral("SimEsc_1205"));
        QCOMPARE(found.updateType, QStringLiteral("2"));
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

    void unknownEscStillCountsAsIdentified() {
        LinkRig rig;
        QVERIFY(rig.StartIn(ConnectionState::Link));
        rig.device.SetIdentification({9, 9, 9, 9, 9, 9, 9, 9});
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        const Identification found = rig.state.ReadIdentification();
        QVERIFY(found.hardwareModel.isEmpty());
        QVERIFY(found.firmwareModel.isEmpty());
        QVERIFY(found.firmwareFileName.isEmpty());
        QVERIFY(found.updateType.isEmpty());
        QCOMPARE(found.firmwareName, QStringLiteral("Unknown Version"));
    }

    // The Program Card's versions overlap in reply bytes 2 and 3; its
    // identification leaves the ESC's update type alone.
    void programCardReadsOverlappingVersions() {
        LinkRig rig(SimulatedDevice::Kind::ProgramCard);
        QVERIFY(rig.StartIn(ConnectionState::Link));
        rig.state.WriteIdentification({{}, {}, {}, {}, QStringLiteral("2")});
        QVERIFY(IdentifyDevice(rig.state, rig.catalogue));
        const Identification found = rig.state.ReadIdentification();
        QCOMPARE(found.hardwareModel, QStringLiteral("Sim Card"));
        QCOMPARE(found.firmwareModel, QStringLiteral("Sim Card"));
        QCOMPARE(found.firmwareName, QStringLiteral("Sim Card FW 1.2.3"));
        QCOMPARE(found.firmwareFileName, QStringLiteral("SimCard_123"));
        QCOMPARE(found.updateType, QStringLiteral("2"));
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
