// The line on its way back to the program: the device gets every byte right,
// and only what comes back is disturbed. A byte of an echo changed, a stray
// byte between an echo and the device's answer, a stray byte equal to the
// bytes of a block ahead of its echo, at every handshake step, at the
// identification, and at the first and a middle packet, for the three
// protocols. Whatever the noise, the program run as a user runs it ends with
// the device written byte for byte and identified as what it is; it never
// gives the device a packet twice within one transfer, and never leaves it
// half-written from one noise byte. Noise on every pass ends as half-written
// with the hint to write again, never as a success.
#include "tests/support/CliRig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;
using Loader = devicesim::SimulatedDevice::EscLoader;
using PacketFault = devicesim::SimulatedDevice::PacketFault;
using devicesim::Reply;
using Packets = std::vector<std::vector<std::uint8_t>>;

namespace {

enum class Protocol { Records, Blocks, Card };
enum class Noise {
    StrayBeforeReply, // a stray byte between a command's echo and its reply
    EchoChanged,      // a command's or a packet's echo changed on its way back
    StrayBeforeAck,   // a stray byte between a packet's echo and its acknowledgement
    StrayLikeBlock,   // a stray byte equal to a block of equal bytes, ahead of its echo
};

struct Row {
    Kind kind;
    DeviceBytes identity;
    Loader loader;
    QString firmware;
    QString extension;
    QString kindOfFile; // as ExpectedPackets names it
    QString model;      // as identify shows it
};

Row RowOf(Protocol protocol) {
    switch (protocol) {
    case Protocol::Records:
        return {Kind::Esc, Esc45, Loader::Records, "DemoEsc45A_V1_1", ".zvc", "records", "Demo ESC 45A"};
    case Protocol::Blocks:
        return {Kind::Esc, Esc120, Loader::Blocks, "DemoEsc120A_V1_1", ".zvc", "blocks", "Demo ESC 120A"};
    case Protocol::Card:
        break;
    }
    return {Kind::ProgramCard, Card1, Loader::Records, "DemoCard1_V2_0", ".xup", "xup", "Demo Program Card 1"};
}

const char* NameOf(Protocol protocol) {
    return protocol == Protocol::Records ? "records" : protocol == Protocol::Blocks ? "blocks" : "card";
}

// The block file with one block of 24 erased bytes in the middle.
QByteArray WithBlankBlock(QByteArray blocks, int block) {
    blocks.replace(qsizetype(block) * 24, 24, QByteArray(24, char(0xFF)));
    return blocks;
}

} // namespace

Q_DECLARE_METATYPE(Protocol)
Q_DECLARE_METATYPE(Noise)

class TestReturnPath : public QObject {
    Q_OBJECT

private slots:
    void noiseOnTheWayBack_data() {
        QTest::addColumn<Protocol>("protocol");
        QTest::addColumn<int>("command"); // the command byte, -1 a packet
        QTest::addColumn<int>("packet");  // which packet, for a packet
        QTest::addColumn<Noise>("noise");

        for (Protocol protocol : {Protocol::Records, Protocol::Blocks, Protocol::Card}) {
            const char* name = NameOf(protocol);
            const bool card = protocol == Protocol::Card;
            // The identification query, then each handshake step.
            QList<int> commands{0xD7, 0xD6};
            commands += card ? QList<int>{0x1D7} : QList<int>{0x39, 0x31};
            for (int command : commands) {
                const int byte = command & 0xFF;
                const char* step = command == 0xD7 ? "identification" : command == 0x1D7 ? "loader start" : "step";
                QTest::addRow("%s: %s 0x%02X, stray byte before the reply", name, step, byte)
                    << protocol << command << 0 << Noise::StrayBeforeReply;
                QTest::addRow("%s: %s 0x%02X, echo changed", name, step, byte)
                    << protocol << command << 0 << Noise::EchoChanged;
            }
            for (int packet : {0, 40}) {
                const char* where = packet == 0 ? "first" : "middle";
                QTest::addRow("%s: %s packet, echo changed", name, where)
                    << protocol << -1 << packet << Noise::EchoChanged;
                QTest::addRow("%s: %s packet, stray byte before the acknowledgement", name, where)
                    << protocol << -1 << packet << Noise::StrayBeforeAck;
            }
        }
        QTest::newRow("blocks: stray byte equal to a blank block, before its echo")
            << Protocol::Blocks << -1 << 40 << Noise::StrayLikeBlock;
        QTest::newRow("blocks: blank block, stray byte before its acknowledgement")
            << Protocol::Blocks << -1 << 40 << Noise::StrayBeforeAck;
    }
    void noiseOnTheWayBack() {
        QFETCH(Protocol, protocol);
        QFETCH(int, command);
        QFETCH(int, packet);
        QFETCH(Noise, noise);
        const Row row = RowOf(protocol);
        const bool blankBlock = protocol == Protocol::Blocks && packet == 40 && command < 0;
        QByteArray file = ReadFile(RuntimeDirectory() + "/Firmware/" + row.firmware + row.extension);
        QVERIFY(!file.isEmpty());
        if (blankBlock) {
            file = WithBlankBlock(file, packet);
        }
        CatalogueCopy catalogue;
        catalogue.Put(row.firmware + row.extension, file);
        const Packets expected = ExpectedPackets(file, row.kindOfFile);
        QVERIFY(int(expected.size()) > packet);

        SimulatedLink link(row.kind, row.identity, row.loader);
        const std::uint8_t stray = noise == Noise::StrayLikeBlock ? 0xFF : 0xA5;
        if (command == 0x1D7) {
            // The card's loader start shares its byte with the identification:
            // its answer carries the noise, on every round.
            Reply reply{{0xD8}};
            if (noise == Noise::StrayBeforeReply) {
                reply.strayAfterEcho = {stray};
            } else {
                reply.echo = Reply::Echo::Replaced;
                reply.echoByte = 0x5A;
            }
            link.device.SetHandshakeAnswer(0xD7, reply);
        } else if (command >= 0) {
            noise == Noise::StrayBeforeReply ? link.device.SetStrayBeforeReply(std::uint8_t(command), stray)
                                             : link.device.SetEchoChangedOnReturn(std::uint8_t(command), 0x5A);
        } else {
            const PacketFault::What what = noise == Noise::EchoChanged      ? PacketFault::What::EchoChanged
                                           : noise == Noise::StrayBeforeAck ? PacketFault::What::StrayBeforeAck
                                                                            : PacketFault::What::StrayByte;
            link.device.SetPacketFault(packet, {what, 1, stray});
        }

        const Finished run =
            RunCli({"write", "--device", row.kind == Kind::Esc ? "esc" : "card", "--port", link.Port(),
                    "--catalogue", catalogue.Path(), "--firmware", row.firmware});

        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QVERIFY2(link.device.StrayBytesSent() >= 1 || command == 0x1D7, "the noise was never put on the line");
        QVERIFY(run.out.contains("Written: " + row.firmware + "\n"));
        // Byte for byte, and no transfer took a packet twice: each is the
        // file's packets in order, up to where it ended.
        QVERIFY(link.device.AcceptedPackets() == expected);
        const auto transfers = link.device.AcceptedPacketsByTransfer();
        QVERIFY(!transfers.empty() && transfers.size() <= 2);
        for (const Packets& transfer : transfers) {
            QVERIFY(transfer.size() <= expected.size());
            QVERIFY(std::equal(transfer.begin(), transfer.end(), expected.begin()));
        }
        // A changed echo of a packet is written again once; any other noise
        // costs no second transfer.
        const bool packetEchoChanged = command < 0 && noise == Noise::EchoChanged;
        QCOMPARE(transfers.size(), std::size_t(packetEchoChanged ? 2 : 1));
        if (packetEchoChanged) {
            QVERIFY2(run.err.contains("Noise on the line: writing the firmware again"), qPrintable(run.err));
        } else {
            // The acknowledgement decided: no packet went out twice.
            QCOMPARE(link.device.ReceivedPacketAttempts().size(), expected.size());
        }
    }

    // An identity is a fact only when two replies agree: a device whose every
    // reply comes shifted by a different stray byte is not identified, and
    // the command line says it does not answer rather than "(unknown)".
    void shiftedIdentityIsNeverTaken() {
        SimulatedLink link(Kind::Esc, Esc45);
        auto responder = link.device.MakeResponder();
        auto next = std::make_shared<std::uint8_t>(0x40);
        link.cable.SetResponder([=](std::uint8_t received) {
            std::optional<Reply> reply = responder(received);
            if (received == 0xD7 && reply) {
                reply->strayAfterEcho = {(*next)++};
            }
            return reply;
        });

        const Finished run = RunCli({"identify", "--device", "esc", "--port", link.Port(), "--catalogue",
                                     RuntimeDirectory()});

        QVERIFY2(run.ended && run.exitCode == 4, qPrintable(Explain(run)));
        QVERIFY(!run.out.contains("(unknown)"));
        QVERIFY(!run.out.contains("Unknown Version"));
        QVERIFY2(run.err.contains("does not answer"), qPrintable(run.err));
    }

    // Noise on every pass: the image is written the fixed number of times,
    // then the write ends half-written, saying the line was noisy and how to
    // mend the ESC; never "Written".
    void noiseOnEveryPassIsNeverASuccess() {
        const Row row = RowOf(Protocol::Records);
        SimulatedLink link(row.kind, row.identity, row.loader);
        link.device.SetPacketFault(7, {PacketFault::What::EchoChanged, 100});

        const Finished run = RunCli({"write", "--device", "esc", "--port", link.Port(), "--catalogue",
                                     RuntimeDirectory(), "--firmware", row.firmware});

        QVERIFY2(run.ended && run.exitCode == 6, qPrintable(Explain(run)));
        QVERIFY(!run.out.contains("Written"));
        QVERIFY2(run.err.contains("The line is too noisy"), qPrintable(run.err));
        QVERIFY(run.err.contains("--fix-mode"));
        QCOMPARE(link.device.AcceptedPacketsByTransfer().size(), std::size_t(3));
    }
};

QTEST_GUILESS_MAIN(TestReturnPath)
#include "test_return_path.moc"
