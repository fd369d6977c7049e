// The three transfer protocols end to end: the update's own code over a real
// pseudo-terminal to the simulated device's loader, with faults injected on
// the device's side of the line.
#include "tools/devicesim/SimFirmware.h"
#include "tests/support/UpdateRig.h"
#include "update/FirmwareCheck.h"
#include "update/UpdateRun.h"

#include <QDirIterator>
#include <QTest>

#include <atomic>
#include <system_error>

#include <sys/stat.h>
#include <thread>

using devicesim::Reply;
using devicesim::SimulatedDevice;
using Fault = devicesim::SimulatedDevice::PacketFault;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(UpdateRig::Kind)
Q_DECLARE_METATYPE(Fault::What)

namespace {

QByteArray Hex(const QByteArray& bytes) { return bytes.toHex().toUpper(); }

// Program Card records with the given data lengths, as .xup text.
QByteArray XupRecords(const QList<int>& lengths) {
    QByteArray image;
    for (int length : lengths) {
        image.append(char(length >> 8)).append(char(length & 0xFF));
        for (int i = 0; i < length; ++i) {
            image.append(char((i * 37 + length) & 0xFF));
        }
    }
    return Hex(image);
}

// A valid colon record with dataBytes data bytes: 2 * dataBytes + 11
// characters, a packet of dataBytes + 6 bytes.
QByteArray HexLine(int dataBytes, int address = 0, int type = 0) {
    QByteArray record;
    record.append(char(dataBytes)).append(char(address >> 8)).append(char(address & 0xFF)).append(char(type));
    for (int i = 0; i < dataBytes; ++i) {
        record.append(char((address + i * 13) & 0xFF));
    }
    int sum = 0;
    for (char c : record) {
        sum += static_cast<unsigned char>(c);
    }
    record.append(char(-sum & 0xFF));
    return ':' + Hex(record);
}

QByteArray Blocks(int bytes) {
    QByteArray content;
    for (int i = 0; i < bytes; ++i) {
        content.append(char((i * 7 + 3) & 0xFF));
    }
    return content;
}

using Packets = std::vector<std::vector<std::uint8_t>>;

std::vector<std::uint8_t> Bytes(const QByteArray& data) { return {data.begin(), data.end()}; }

// What the device must receive, worked out independently of the program:
// each record line as 0x3A and its pairs; each .xup record with its length.
Packets LinePackets(const QByteArray& text) {
    Packets packets;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (!line.isEmpty()) {
            packets.push_back(Bytes(QByteArray(1, ':') + QByteArray::fromHex(line.mid(1))));
        }
    }
    return packets;
}

Packets XupPackets(const QByteArray& text) {
    QByteArray digits = text.trimmed();
    digits.chop(digits.size() % 2); // a lone last digit is no byte
    const QByteArray image = QByteArray::fromHex(digits);
    Packets packets;
    for (int offset = 0; offset < image.size();) {
        const int length = (static_cast<unsigned char>(image[offset]) << 8) | static_cast<unsigned char>(image[offset + 1]);
        packets.push_back(Bytes(image.mid(offset, length + 2)));
        offset += length + 2;
    }
    return packets;
}

Packets BlockPackets(const QByteArray& content) {
    Packets packets;
    for (int offset = 0; offset < content.size(); offset += 24) {
        packets.push_back(Bytes(content.mid(offset, 24)));
    }
    return packets;
}

QStringList Progress(const QString& device, const QList<int>& percents) {
    QStringList texts;
    for (int percent : percents) {
        texts.append(device + QStringLiteral(" Firmware Save \u2026. %1%").arg(percent));
    }
    return texts;
}

const QString CardComplete = QStringLiteral("Program Card  Firmware Save complete");
const QString EscComplete = QStringLiteral("ESC Firmware Save complete");

// Which file a row offers, for the three protocols.
struct Offered {
    UpdateRig::Kind kind;
    QString updateType;
    QString fileName;
};

const Offered Card{UpdateRig::Kind::ProgramCard, {}, QStringLiteral("Card.xup")};
const Offered EscRecords{UpdateRig::Kind::Esc, QStringLiteral("1"), QStringLiteral("Esc.zvc")};
const Offered EscBlocks{UpdateRig::Kind::Esc, QStringLiteral("2"), QStringLiteral("Esc.zvc")};

} // namespace

class UpdateProtocolsTest : public QObject {
    Q_OBJECT

    // Checks that a run ended with exactly this box, shown while the monitor
    // was stopped when the transfer had begun, and that the monitor runs again.
    static void ExpectBox(UpdateRig& rig, const QString& text, BoxKind kind, BoxCaption caption) {
        QCOMPARE(rig.view.boxes.size(), std::size_t(1));
        QCOMPARE(rig.view.boxes[0].text, text);
        QCOMPARE(int(rig.view.boxes[0].kind), int(kind));
        QCOMPARE(int(rig.view.boxes[0].caption), int(caption));
        QVERIFY(rig.monitor->HasThread());
    }

private slots:
    void writesTheFileAndShowsProgress_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("percents");

        QTest::newRow("card: one record of 3 (ten digits)") << 0 << XupRecords({3}) << QList<int>{100};
        QTest::newRow("card: records of 3 and 1 (8 bytes)") << 0 << XupRecords({3, 1}) << QList<int>{62, 100};
        QTest::newRow("card: a record of 0 is its length alone") << 0 << XupRecords({0, 2}) << QList<int>{33, 100};
        QTest::newRow("card: records of 253, final CR LF") << 0 << XupRecords({253, 253}) + "\r\n" << QList<int>{50, 100};
        QTest::newRow("card: odd last digit ignored") << 0 << XupRecords({3}) + "7" << QList<int>{100};
        QTest::newRow("records: lines of 43 and 11 characters")
            << 1 << HexLine(16) + "\n" + HexLine(0, 0, 1) + "\n" << QList<int>{78, 100};
        QTest::newRow("records: CR LF, no final line break")
            << 1 << HexLine(16) + "\r\n" + HexLine(4, 16) + "\r\n" + HexLine(0, 0, 1) << QList<int>{57, 84, 100};
        QTest::newRow("records: text ends at 0x1A") << 1 << HexLine(2) + "\n\x1Agarbage\n" << QList<int>{100};
        QTest::newRow("blocks: one block") << 2 << Blocks(24) << QList<int>{100};
        QTest::newRow("blocks: three blocks") << 2 << Blocks(72) << QList<int>{33, 66, 100};
    }
    void writesTheFileAndShowsProgress() {
        QFETCH(int, protocol);
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, percents);
        const Offered offered = protocol == 0 ? Card : protocol == 1 ? EscRecords : EscBlocks;
        UpdateRig rig(offered.kind, offered.updateType);
        rig.Offer(offered.fileName, content);

        QCOMPARE(rig.Run().outcome, UpdateOutcome::Completed);

        QVERIFY(rig.view.boxes.empty());
        const QString device = protocol == 0 ? QStringLiteral("Program Card") : QStringLiteral("ESC");
        QCOMPARE(rig.view.statuses, Progress(device, percents) << (protocol == 0 ? CardComplete : EscComplete));
        const Packets expected = protocol == 0   ? XupPackets(content)
                                 : protocol == 1 ? LinePackets(content.split('\x1A').first())
                                                 : BlockPackets(content);
        QCOMPARE(rig.device.AcceptedPackets(), expected);
        QVERIFY(rig.monitor->HasThread());
        QCOMPARE(rig.state.reidentifyPending.load(), 1);
    }

    // Every refusal before the device is touched: its box, nothing sent, the
    // monitor left running; and `check` refusing the same file with the same
    // message.
    void refusesBeforeTouchingTheDevice_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("arrange"); // "", "state1", "noselection", "missing", "directory", "fifo"
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("caption");

        const int own = int(BoxCaption::Own);
        const int application = int(BoxCaption::Application);
        const QString format = QStringLiteral("Update Error: Update file format error!");
        const QByteArray goodXup = XupRecords({3});
        const QByteArray goodLines = HexLine(16) + "\n" + HexLine(0, 0, 1) + "\n";

        for (int protocol : {0, 1, 2}) {
            const char* name = protocol == 0 ? "card" : protocol == 1 ? "records" : "blocks";
            const QByteArray good = protocol == 0 ? goodXup : protocol == 1 ? goodLines : Blocks(48);
            const QString connection = protocol == 0 ? QStringLiteral("Program Card Connection Error!")
                                                     : QStringLiteral("ESC Connection Error!");
            const QString select = protocol == 0 ? QStringLiteral("Please select a Program Card firmware version!")
                                                 : QStringLiteral("Please select a ESC firmware version!");
            QTest::addRow("%s: not identified", name) << protocol << "state1" << good << connection << own;
            QTest::addRow("%s: nothing selected", name) << protocol << "noselection" << good << select << own;
            QTest::addRow("%s: no file", name)
                << protocol << "missing" << good << QStringLiteral("The firmware file does not exist!") << own;
        }
        QTest::newRow("card: unreadable") << 0 << "directory" << QByteArray() << QStringLiteral("Read File Error!") << own;
        // A named pipe's open would wait for a writer that never comes.
        QTest::newRow("card: a named pipe") << 0 << "fifo" << QByteArray() << QStringLiteral("Read File Error!") << own;
        QTest::newRow("records: a named pipe") << 1 << "fifo" << QByteArray() << QStringLiteral("Read File Error!") << own;
        QTest::newRow("blocks: a named pipe")
            << 2 << "fifo" << QByteArray() << QStringLiteral("Failed to open the firmware file!") << application;
        QTest::newRow("records: a device node")
            << 1 << "device" << QByteArray() << QStringLiteral("Read File Error!") << own;
        QTest::newRow("card: lower-case digits") << 0 << "" << goodXup.toLower() << format << own;
        QTest::newRow("card: odd digits then CR LF") << 0 << "" << goodXup + "7\r\n" << format << own;
        QTest::newRow("card: digits over two lines") << 0 << "" << goodXup.left(6) + "\n" + goodXup.mid(6) << format << own;
        QTest::newRow("card: byte-order mark") << 0 << "" << "\xEF\xBB\xBF" + goodXup << format << own;
        QTest::newRow("card: record longer than a packet") << 0 << "" << XupRecords({254}) << format << own;
        QTest::newRow("card: last record runs past the end") << 0 << "" << goodXup.left(8) << format << own;
        QTest::newRow("card: one byte after the last record") << 0 << "" << goodXup + "00" << format << own;
        QByteArray tooLarge;
        for (int i = 0; i < 131072 / 255 + 1; ++i) {
            tooLarge += XupRecords({253});
        }
        QTest::newRow("card: image over 131072 bytes") << 0 << "" << tooLarge << format << own;
        // No record: the card would be left in its loader with nothing written.
        QTest::newRow("card: empty file") << 0 << "" << QByteArray() << format << own;
        QTest::newRow("card: a line break only") << 0 << "" << QByteArray("\n") << format << own;
        QTest::newRow("card: CR LF only") << 0 << "" << QByteArray("\r\n") << format << own;

        const QString empty = QStringLiteral("The file is empty!");
        QTest::newRow("records: unreadable") << 1 << "directory" << QByteArray() << QStringLiteral("Read File Error!") << own;
        QTest::newRow("records: no lines") << 1 << "" << QByteArray() << empty << application;
        QTest::newRow("records: empty lines only") << 1 << "" << QByteArray("\n\r\n\n") << empty << application;
        QTest::newRow("records: blank line at the end") << 1 << "" << goodLines + "\n" << format << own;
        QTest::newRow("records: lower case in the middle")
            << 1 << "" << HexLine(16) + "\n" + HexLine(4).toLower() + "\n" + HexLine(0, 0, 1) << format << own;
        QTest::newRow("records: even length in the middle")
            << 1 << "" << HexLine(16) + "\n" + HexLine(4) + "0\n" + HexLine(0, 0, 1) << format << own;
        QTest::newRow("records: byte-order mark") << 1 << "" << "\xEF\xBB\xBF" + goodLines << format << own;
        QTest::newRow("records: line over 255 characters") << 1 << "" << HexLine(123) + "\n" << format << own;
        QTest::newRow("records: text before the colon") << 1 << "" << " " + goodLines << format << own;

        const QString invalid = QStringLiteral("Invalid upgrade file!");
        QTest::newRow("blocks: unreadable")
            << 2 << "directory" << QByteArray() << QStringLiteral("Failed to open the firmware file!") << application;
        QTest::newRow("blocks: empty") << 2 << "" << QByteArray() << invalid << application;
        QTest::newRow("blocks: 23 bytes") << 2 << "" << Blocks(23) << invalid << application;
        QTest::newRow("blocks: 25 bytes") << 2 << "" << Blocks(25) << invalid << application;
    }
    void refusesBeforeTouchingTheDevice() {
        QFETCH(int, protocol);
        QFETCH(QString, arrange);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(int, caption);
        const Offered offered = protocol == 0 ? Card : protocol == 1 ? EscRecords : EscBlocks;
        UpdateRig rig(offered.kind, offered.updateType);
        rig.Offer(offered.fileName, content);
        if (arrange == QLatin1String("state1")) {
            rig.state.connectionState = ConnectionState::Link;
        } else if (arrange == QLatin1String("noselection")) {
            rig.chosen.clear();
        } else if (arrange == QLatin1String("missing")) {
            rig.chosen = QStringLiteral("Elsewhere");
        } else if (arrange == QLatin1String("directory")) {
            QFile::remove(rig.folder.path() + QStringLiteral("/Firmware/") + offered.fileName);
            QDir(rig.folder.path() + QStringLiteral("/Firmware")).mkdir(offered.fileName);
        } else if (arrange == QLatin1String("fifo")) {
            const QString path = rig.folder.path() + QStringLiteral("/Firmware/") + offered.fileName;
            QFile::remove(path);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (arrange == QLatin1String("device")) {
            // A device node reads as anything but a firmware file.
            const QString path = rig.folder.path() + QStringLiteral("/Firmware/") + offered.fileName;
            QFile::remove(path);
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        }
        bool monitorRanDuringBox = false;
        rig.view.whileBoxOpen = [&] { monitorRanDuringBox = rig.monitor->HasThread(); };

        const UpdateResult result = rig.Run();

        ExpectBox(rig, message, BoxKind::Error, BoxCaption(caption));
        // No device connected: it does not answer; every other refusal is one
        // of the selection or the file.
        QCOMPARE(result.outcome, arrange == QLatin1String("state1") ? UpdateOutcome::NotAnswering
                                                                      : UpdateOutcome::Refused);
        QVERIFY(result.message);
        QCOMPARE(QString::fromLatin1(result.message->text), message);
        QVERIFY2(monitorRanDuringBox, "a refusal never stops the monitor");
        QCOMPARE(rig.device.CommandCount(0xD6), 0);
        QCOMPARE(rig.device.CommandCount(0x39), 0);
        QVERIFY(rig.device.ReceivedPacketAttempts().empty());
        QVERIFY(rig.view.statuses.isEmpty());

        // `check` and `doctor` give the same answer for the same file, with
        // the protocol named, and (a .xup names its own) without.
        if (arrange == QLatin1String("state1") || arrange == QLatin1String("noselection")) {
            return;
        }
        const UpdateProtocol named = protocol == 0   ? UpdateProtocol::ProgramCard
                                     : protocol == 1 ? UpdateProtocol::EscRecords
                                                     : UpdateProtocol::EscBlocks;
        const QString path = rig.programFolder + QStringLiteral("Firmware/") + rig.chosen + FirmwareExtension(named);
        std::vector<std::optional<UpdateProtocol>> asked{named};
        if (named == UpdateProtocol::ProgramCard) {
            asked.push_back(std::nullopt);
        }
        for (const std::optional<UpdateProtocol> given : asked) {
            const FirmwareCheck::Verdict verdict = FirmwareCheck::CheckFile(path, given);
            QVERIFY2(!verdict.accepted, qPrintable(path));
            QVERIFY2(verdict.reason.endsWith(QStringLiteral("(the update says \"%1\")").arg(message)),
                     qPrintable(verdict.reason));
        }
    }

    // Late answers: timeLimitsFromBothSides.
    void handshakeFailures_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("silentAnswers"); // this many answers are swallowed, -1 all
        QTest::addColumn<int>("reply");          // the answer when it comes, -1 the device's own
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("message");   // empty: the update succeeds
        QTest::addColumn<int>("expectedCount");

        const QString d6 = QStringLiteral("Update Error: TX=0xd6, TX Timeover!");
        const QString d7 = QStringLiteral("Update Error: TX=0xd7, TX Timeover!");
        const QString s39 = QStringLiteral("Update Error: TX=0x39, TX Timeover!");
        const QString s31 = QStringLiteral("Update Error: TX=0x31, TX Timeover!");
        QTest::newRow("records: 0xD6 answered at the fifth attempt") << 1 << 0xD6 << 4 << -1 << 0 << QString() << 5;
        QTest::newRow("records: 0xD6 never answered") << 1 << 0xD6 << -1 << -1 << 0 << d6 << 5;
        QTest::newRow("blocks: 0xD6 answered at the fifth attempt") << 2 << 0xD6 << 4 << -1 << 0 << QString() << 5;
        QTest::newRow("card: 0xD6 answered at the third attempt") << 0 << 0xD6 << 2 << -1 << 0 << QString() << 3;
        QTest::newRow("card: 0xD6 never answered") << 0 << 0xD6 << -1 << -1 << 0 << d6 << 3;
        // A step after the first that fails through all its attempts is
        // tried again from the first step, in three rounds in all.
        const int rounds = UpdateRun::HandshakeRounds;
        QTest::newRow("card: 0xD7 answered wrongly") << 0 << 0xD7 << 0 << 0x11 << 0 << d7 << 3 * rounds;
        QTest::newRow("records: 0x39 answered wrongly") << 1 << 0x39 << 0 << 0x62 << 0 << s39 << rounds;
        QTest::newRow("records: erase not answered") << 1 << 0x31 << -1 << -1 << 0 << s31 << rounds;
        QTest::newRow("blocks: 0x39 answered wrongly") << 2 << 0x39 << 0 << 0x62 << 0 << s39 << rounds;
        QTest::newRow("blocks: erase answered wrongly")
            << 2 << 0x31 << 0 << 0x02 << 0 << QStringLiteral("Flash erase timeout!") << rounds;
        QTest::newRow("blocks: erase echo lost") << 2 << 0x31 << -2 << -1 << 0 << s39 << rounds;
        // One lost reply costs a round, not the update: the handshake starts
        // again (after an erase, once the loader has given up waiting).
        QTest::newRow("records: 0x39 answer lost once") << 1 << 0x39 << 1 << -1 << 0 << QString() << 2;
        QTest::newRow("records: erase answer lost once") << 1 << 0x31 << 1 << -1 << 0 << QString() << 2;
        QTest::newRow("blocks: erase answer lost once") << 2 << 0x31 << 1 << -1 << 0 << QString() << 2;
    }
    void handshakeFailures() {
        QFETCH(int, protocol);
        QFETCH(int, command);
        QFETCH(int, silentAnswers);
        QFETCH(int, reply);
        QFETCH(int, delayMs);
        QFETCH(QString, message);
        QFETCH(int, expectedCount);
        const Offered offered = protocol == 0 ? Card : protocol == 1 ? EscRecords : EscBlocks;
        UpdateRig rig(offered.kind, offered.updateType);
        rig.Offer(offered.fileName, protocol == 0   ? XupRecords({3, 1})
                                    : protocol == 1 ? HexLine(16) + "\n" + HexLine(0, 0, 1)
                                                    : Blocks(48));
        const auto byte = static_cast<std::uint8_t>(command);
        const bool laterStep = byte != 0xD6;
        const auto answer = [&](std::optional<Reply> given) {
            laterStep ? rig.device.SetHandshakeAnswer(byte, given) : rig.device.SetAnswer(byte, given);
        };
        if (reply >= 0) {
            answer(Reply{{static_cast<std::uint8_t>(reply)}, std::chrono::milliseconds(delayMs)});
        }
        if (silentAnswers == -2) {
            answer(Reply{{}, {}, Reply::Echo::Lost}); // neither echo nor answer
        } else if (silentAnswers != 0) {
            // Swallow the device's first answers to this command in the loader
            // (the 0xD6 that starts an update counts from the monitor's stop).
            auto responder = rig.device.MakeResponder();
            auto swallowed = std::make_shared<int>(0);
            rig.monitor->Stop();
            rig.cable->SetResponder([=](std::uint8_t received) -> std::optional<Reply> {
                auto answer = responder(received);
                if (received == byte && (silentAnswers < 0 || (*swallowed)++ < silentAnswers)) {
                    return std::nullopt;
                }
                return answer;
            });
        }
        bool monitorRanDuringBox = true;
        rig.view.whileBoxOpen = [&] { monitorRanDuringBox = rig.monitor->HasThread(); };
        const int before = rig.device.CommandCount(byte);

        const UpdateResult result = rig.Run();

        QCOMPARE(rig.device.CommandCount(byte) - before, expectedCount);
        // The erase, and the card's step that starts its loader, touch the
        // flash; the steps before them leave the device as it was.
        const bool flashStep = byte == 0x31 || (protocol == 0 && byte == 0xD7);
        QCOMPARE(result.outcome, message.isEmpty() ? UpdateOutcome::Completed
                                 : flashStep       ? UpdateOutcome::FailedAfterFlash
                                                   : UpdateOutcome::NotAnswering);
        if (message.isEmpty()) {
            QVERIFY(rig.view.boxes.empty());
            QCOMPARE(rig.view.statuses.last(), protocol == 0 ? CardComplete : EscComplete);
            return;
        }
        ExpectBox(rig, message, BoxKind::Plain, BoxCaption::Own);
        QVERIFY2(!monitorRanDuringBox, "the monitor stays stopped while the failure box is open");
        QVERIFY(rig.device.ReceivedPacketAttempts().empty());
        if (command == 0x39) {
            QCOMPARE(rig.device.CommandCount(0x31), 0);
        }
    }

    // Every time limit of an update, from both sides: an answer just inside
    // its limit is taken and the device written byte for byte; one just
    // outside ends the update with the step's message. The simulated device
    // answers late by the row's delay: a handshake step's answer, the ESC's
    // flash erase, or every packet's echo (a slow cable) or acknowledgement
    // (a loader that takes its time to write). A step with several attempts
    // is late on every one, and a late answer to one attempt is not taken
    // for the answer to the next.
    void timeLimitsFromBothSides_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("late"); // "step", "erase", "echo", "ack"
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("message"); // empty: the update succeeds

        const QString d6 = QStringLiteral("Update Error: TX=0xd6, TX Timeover!");
        const QString d7 = QStringLiteral("Update Error: TX=0xd7, TX Timeover!");
        const QString s39 = QStringLiteral("Update Error: TX=0x39, TX Timeover!");
        const QString s31 = QStringLiteral("Update Error: TX=0x31, TX Timeover!");
        const QString none;
        // Program Card handshake, 1000 ms and three attempts each.
        QTest::newRow("card: 0xD6 answered after 800 ms") << 0 << "step" << 0xD6 << 800 << none;
        QTest::newRow("card: 0xD6 answered after 1200 ms") << 0 << "step" << 0xD6 << 1200 << d6;
        QTest::newRow("card: 0xD7 answered after 800 ms") << 0 << "step" << 0xD7 << 800 << none;
        QTest::newRow("card: 0xD7 answered after 1200 ms") << 0 << "step" << 0xD7 << 1200 << d7;
        // ESC handshake: 0xD6 100 ms with five attempts; 0x39 100 ms (records)
        // or 1000 ms (blocks); the erase 1000 ms (records) or 3000 ms (blocks).
        QTest::newRow("records: 0xD6 answered after 40 ms") << 1 << "step" << 0xD6 << 40 << none;
        QTest::newRow("records: 0xD6 answered after 200 ms") << 1 << "step" << 0xD6 << 200 << d6;
        QTest::newRow("records: 0x39 answered after 40 ms") << 1 << "step" << 0x39 << 40 << none;
        QTest::newRow("records: 0x39 answered after 200 ms") << 1 << "step" << 0x39 << 200 << s39;
        QTest::newRow("blocks: 0x39 answered after 800 ms") << 2 << "step" << 0x39 << 800 << none;
        QTest::newRow("blocks: 0x39 answered after 1200 ms") << 2 << "step" << 0x39 << 1200 << s39;
        QTest::newRow("records: erase done after 800 ms") << 1 << "erase" << 0x31 << 800 << none;
        QTest::newRow("records: erase done after 1200 ms") << 1 << "erase" << 0x31 << 1200 << s31;
        QTest::newRow("blocks: erase done after 2700 ms") << 2 << "erase" << 0x31 << 2700 << none;
        QTest::newRow("blocks: erase done after 3300 ms")
            << 2 << "erase" << 0x31 << 3300 << QStringLiteral("Flash erase timeout!");
        // Every packet: echo within 2000 ms, then the acknowledgement within
        // 2000 ms, four attempts.
        QTest::newRow("blocks: packet echoed after 1700 ms") << 2 << "echo" << 0 << 1700 << none;
        QTest::newRow("blocks: packet echoed after 2300 ms")
            << 2 << "echo" << 0 << 2300 << QStringLiteral("Update Error: Data transfer error!");
        QTest::newRow("card: packet acknowledged after 1700 ms") << 0 << "ack" << 0 << 1700 << none;
        QTest::newRow("card: packet acknowledged after 2200 ms")
            << 0 << "ack" << 0 << 2200 << QStringLiteral("Update Error: Data transfer no ack!");
    }
    void timeLimitsFromBothSides() {
        QFETCH(int, protocol);
        QFETCH(QString, late);
        QFETCH(int, command);
        QFETCH(int, delayMs);
        QFETCH(QString, message);
        const Offered offered = protocol == 0 ? Card : protocol == 1 ? EscRecords : EscBlocks;
        UpdateRig rig(offered.kind, offered.updateType);
        // One packet: every packet of the transfer is as late as the first.
        const QByteArray content = protocol == 0 ? XupRecords({40}) : protocol == 1 ? HexLine(16) : Blocks(24);
        rig.Offer(offered.fileName, content);
        const auto delay = std::chrono::milliseconds(delayMs);
        const auto byte = static_cast<std::uint8_t>(command);
        if (late == QLatin1String("step") && byte == 0xD6) {
            rig.device.SetAnswer(byte, Reply{{0xD7}, delay});
        } else if (late == QLatin1String("step")) {
            rig.device.SetHandshakeAnswer(byte, Reply{{byte == 0x39 ? std::uint8_t(0x61) : std::uint8_t(0xD8)}, delay});
        } else if (late == QLatin1String("erase")) {
            rig.device.SetEraseTime(delay);
        } else if (late == QLatin1String("echo")) {
            rig.device.SetPacketTiming(delay, 0ms);
        } else {
            rig.device.SetPacketTiming(0ms, delay);
        }

        rig.Run();

        if (message.isEmpty()) {
            QVERIFY2(rig.view.boxes.empty(), qPrintable(rig.view.boxes.empty() ? QString() : rig.view.boxes[0].text));
            QCOMPARE(rig.view.statuses.last(), protocol == 0 ? CardComplete : EscComplete);
            const Packets expected = protocol == 0   ? XupPackets(content)
                                     : protocol == 1 ? LinePackets(content)
                                                     : BlockPackets(content);
            QCOMPARE(rig.device.AcceptedPackets(), expected);
            return;
        }
        ExpectBox(rig, message, BoxKind::Plain, BoxCaption::Own);
        QVERIFY(!rig.view.statuses.contains(protocol == 0 ? CardComplete : EscComplete));
    }

    // After a completed write the completion text stays for two seconds
    // before the monitor polls again: the device's loader starts the new
    // firmware only once the line has been quiet, so a poll that came at once
    // would reach the loader instead. The monitor is still stopped well into
    // the pause, runs again after it, and finds the device running the new
    // firmware.
    void monitorResumesOnlyAfterTheCompletionPause() {
        UpdateRig rig(UpdateRig::Kind::Esc, QStringLiteral("2"));
        const devicesim::SimFirmware firmware = devicesim::EscBlockFirmware(3, {0x01, 0x02, 0x00, 0x07});
        rig.Offer(EscBlocks.fileName, firmware.content);
        std::atomic<bool> monitorRanInThePause{true};
        std::thread watch([&] {
            for (int waited = 0; waited < 20000; waited += 5) {
                {
                    std::lock_guard lock(rig.view.mutex);
                    if (rig.view.statuses.contains(EscComplete)) {
                        break;
                    }
                }
                std::this_thread::sleep_for(5ms);
            }
            // Well into the two seconds, whatever the program's constant says.
            std::this_thread::sleep_for(1500ms);
            monitorRanInThePause = rig.monitor->HasThread();
        });

        UpdateWorker::RunUpdate(rig.state, *rig.monitor, rig.view, rig.chosen, rig.programFolder,
                                UpdateRun::CompletionPause);
        watch.join();

        QVERIFY2(rig.view.boxes.empty(), qPrintable(rig.view.boxes.empty() ? QString() : rig.view.boxes[0].text));
        QCOMPARE(rig.device.Flash(), firmware.flash);
        QVERIFY2(!monitorRanInThePause, "the monitor ran again before the completion pause was over");
        QVERIFY(rig.monitor->HasThread());
        QTRY_VERIFY_WITH_TIMEOUT(rig.state.connectionState == ConnectionState::Device && rig.state.reidentifyPending == 0,
                                 5000);
        const SimulatedDevice::Identification running = rig.device.CurrentIdentification();
        QCOMPARE(std::vector<std::uint8_t>(running.begin(), running.begin() + 4),
                 (std::vector<std::uint8_t>{0x01, 0x02, 0x00, 0x07}));
        QVERIFY(!rig.device.InLoader());
    }

    void packetFaults_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<Fault::What>("what");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("attempts"); // packet attempts the device saw in all

        const QString noAck = QStringLiteral("Update Error: Data transfer no ack!");
        const QString transfer = QStringLiteral("Update Error: Data transfer error!");
        for (int protocol : {0, 1, 2}) {
            const char* name = protocol == 0 ? "card" : protocol == 1 ? "records" : "blocks";
            QTest::addRow("%s: wrong ack three times, then right", name)
                << protocol << Fault::What::WrongAck << 3 << QString() << 6;
            QTest::addRow("%s: no ack four times", name) << protocol << Fault::What::NoAck << 4 << noAck << 5;
            QTest::addRow("%s: no echo", name) << protocol << Fault::What::NoEcho << 1 << transfer << 2;
            // The device got a changed byte and refused it: the packet is
            // sent again and taken, but the changed echo leaves the pass
            // uncertain, so the whole image is written once more.
            QTest::addRow("%s: line noise, the whole image written again", name)
                << protocol << Fault::What::Noise << 1 << QString() << 4 + 3;
        }
    }
    void packetFaults() {
        QFETCH(int, protocol);
        QFETCH(Fault::What, what);
        QFETCH(int, times);
        QFETCH(QString, message);
        QFETCH(int, attempts);
        const Offered offered = protocol == 0 ? Card : protocol == 1 ? EscRecords : EscBlocks;
        UpdateRig rig(offered.kind, offered.updateType);
        const QByteArray content = protocol == 0   ? XupRecords({3, 5, 1})
                                   : protocol == 1 ? HexLine(16) + "\n" + HexLine(8, 16) + "\n" + HexLine(0, 0, 1)
                                                   : Blocks(72);
        const Packets expected = protocol == 0   ? XupPackets(content)
                                 : protocol == 1 ? LinePackets(content)
                                                 : BlockPackets(content);
        rig.Offer(offered.fileName, content);
        rig.device.SetPacketFault(1, {what, times});

        const UpdateResult result = rig.Run();

        QCOMPARE(rig.device.ReceivedPacketAttempts().size(), std::size_t(attempts));
        QCOMPARE(result.outcome, message.isEmpty() ? UpdateOutcome::Completed : UpdateOutcome::FailedAfterFlash);
        if (message.isEmpty()) {
            QVERIFY(rig.view.boxes.empty());
            // Counted once, and what reached the flash is the file itself;
            // no transfer took a packet twice.
            QCOMPARE(rig.device.AcceptedPackets(), expected);
            for (const Packets& transfer : rig.device.AcceptedPacketsByTransfer()) {
                QVERIFY(transfer.size() <= expected.size());
                QVERIFY(std::equal(transfer.begin(), transfer.end(), expected.begin()));
            }
            QCOMPARE(rig.view.statuses.last(), protocol == 0 ? CardComplete : EscComplete);
            return;
        }
        ExpectBox(rig, message, BoxKind::Plain, BoxCaption::Own);
        QCOMPARE(rig.device.AcceptedPackets().size(), std::size_t(1));
    }

    // A cable pulled mid-transfer fails the update at once; the monitor runs
    // again, finds the cable when it is back, and the next update succeeds.
    void hangUpMidTransferThenAFollowingUpdateSucceeds() {
        UpdateRig rig(UpdateRig::Kind::Esc, QStringLiteral("2"));
        rig.Offer(EscBlocks.fileName, Blocks(240));
        rig.device.SetPacketFault(4, {Fault::What::Silence, 1});
        std::thread pull([&] {
            if (rig.device.WaitForPacketAttempts(5, 10s)) {
                rig.cable->HangUp();
            }
        });
        const UpdateResult result = rig.Run();
        pull.join();
        ExpectBox(rig, QStringLiteral("Update Error: Data transfer error!"), BoxKind::Plain, BoxCaption::Own);
        QCOMPARE(result.outcome, UpdateOutcome::FailedAfterFlash);
        QCOMPARE(rig.device.AcceptedPackets().size(), std::size_t(4));

        // Plugged back a moment later: the ESC's loader has given up by then
        // and runs what it holds.
        std::this_thread::sleep_for(1s);
        rig.ReplaceCable();
        QTRY_VERIFY2_WITH_TIMEOUT(rig.state.connectionState == ConnectionState::Device,
                                  qPrintable(QStringLiteral("state %1 polls %2 monitor %3")
                                                 .arg(int(rig.state.connectionState.load()))
                                                 .arg(rig.device.CommandCount(0xD5))
                                                 .arg(rig.monitor->HasThread())),
                                  10000);
        rig.view.boxes.clear();
        rig.view.statuses.clear();
        rig.Run();
        QVERIFY2(rig.view.boxes.empty(), qPrintable(rig.view.boxes.empty() ? QString() : rig.view.boxes[0].text));
        QCOMPARE(rig.device.AcceptedPackets(), BlockPackets(Blocks(240)));
    }

    void protocolChoice_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("updateType");
        QTest::addColumn<int>("protocol");
        QTest::newRow("ESC, \"2\"") << 1 << "2" << int(UpdateProtocol::EscBlocks);
        QTest::newRow("ESC, \" 2\"") << 1 << " 2" << int(UpdateProtocol::EscRecords);
        QTest::newRow("ESC, \"02\"") << 1 << "02" << int(UpdateProtocol::EscRecords);
        QTest::newRow("ESC, \"2 \"") << 1 << "2 " << int(UpdateProtocol::EscRecords);
        QTest::newRow("ESC, empty") << 1 << "" << int(UpdateProtocol::EscRecords);
        QTest::newRow("Program Card, \"2\"") << 2 << "2" << int(UpdateProtocol::ProgramCard);
        QTest::newRow("no device") << 0 << "2" << int(UpdateProtocol::None);
    }
    void protocolChoice() {
        QFETCH(int, mode);
        QFETCH(QString, updateType);
        QFETCH(int, protocol);
        QCOMPARE(int(ChooseUpdateProtocol(DeviceMode(mode), updateType)), protocol);
    }

    // The same choice end to end: the block loader only understands blocks.
    void updateTypeDecidesWhatTheEscReceives() {
        UpdateRig rig(UpdateRig::Kind::Esc, QStringLiteral("02"));
        const QByteArray lines = HexLine(16) + "\n" + HexLine(0, 0, 1) + "\n";
        rig.Offer(EscRecords.fileName, lines);
        rig.Run();
        QVERIFY(rig.view.boxes.empty());
        QCOMPARE(rig.device.AcceptedPackets(), LinePackets(lines));
    }

    // A thread the system cannot give leaves no update marked as running:
    // the next SAVE starts one.
    void failedThreadStartLeavesTheWorkerIdle() {
        UpdateRig rig(UpdateRig::Kind::Esc);
        rig.Offer(EscRecords.fileName, HexLine(16) + "\n" + HexLine(0, 0, 1) + "\n");
        bool refuse = true;
        UpdateWorker worker(rig.state, *rig.monitor, rig.programFolder, std::chrono::milliseconds(0),
                            [&refuse](std::function<void()> body) {
                                if (refuse) {
                                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                                }
                                return std::thread(std::move(body));
                            });

        QVERIFY(!worker.StartUpdate(rig.view, rig.chosen));
        QCOMPARE(rig.state.updateIdle.load(), 1);
        QCOMPARE(rig.device.CommandCount(0xD6), 0);

        refuse = false;
        QVERIFY(worker.StartUpdate(rig.view, rig.chosen));
        worker.WaitUntilEnded();
        QCOMPARE(rig.state.updateIdle.load(), 1);
        QVERIFY(rig.view.boxes.empty());
        QCOMPARE(rig.device.AcceptedPackets().size(), std::size_t(2));
    }

    // A thread the system cannot give when the monitor resumes after a
    // write: the write stands, the cable's view is told, and the program
    // goes on (no std::terminate ending every other cable's write).
    void failedMonitorResumeIsReportedForItsCable_data() {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("after a completed write") << false;
        QTest::newRow("after a failed write") << true;
    }
    void failedMonitorResumeIsReportedForItsCable() {
        QFETCH(bool, writeFails);
        UpdateRig rig(UpdateRig::Kind::Esc);
        rig.monitor->Stop();
        std::atomic<bool> refuse = false;
        rig.monitor = std::make_unique<ConnectionMonitor>(
            rig.state, rig.catalogue, rig.ports, [] {}, [&refuse](std::function<void()> body) {
                if (refuse) {
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                }
                return std::thread(std::move(body));
            });
        QVERIFY(rig.monitor->Start());
        const QByteArray lines = HexLine(16) + "\n" + HexLine(16, 16) + "\n" + HexLine(0, 0, 1) + "\n";
        rig.Offer(EscRecords.fileName, lines);
        if (writeFails) {
            rig.device.SetPacketFault(1, {Fault::What::WrongAck, UpdateRun::PacketAttempts});
        }
        refuse = true;

        const UpdateResult result = rig.Run();

        QCOMPARE(int(result.outcome), int(writeFails ? UpdateOutcome::FailedAfterFlash : UpdateOutcome::Completed));
        QVERIFY(!rig.monitor->HasThread());
        const QString notWatched = QString::fromLatin1(UpdateMessages::MonitorNotResumed.text);
        QCOMPARE(rig.view.boxes.back().text, notWatched);
        QCOMPARE(rig.view.boxes.size(), std::size_t(writeFails ? 2 : 1));
        if (!writeFails) {
            QCOMPARE(rig.device.AcceptedPackets(), LinePackets(lines));
        }
        // Once the system has threads again, the monitor starts as before.
        refuse = false;
        QVERIFY(rig.monitor->Resume());
        QVERIFY(rig.monitor->HasThread());
    }

    void noDeviceChosenRunsNothing() {
        UpdateRig rig(UpdateRig::Kind::Esc);
        rig.state.deviceMode = DeviceMode::None;
        rig.Run();
        QVERIFY(rig.view.boxes.empty());
        QCOMPARE(rig.device.CommandCount(0xD6), 0);
    }

    void realFirmwareThroughTheRecordProtocol_data() {
        QTest::addColumn<QString>("path");
        QDirIterator files(QStringLiteral(ZUDA_IHEX_DIR), {QStringLiteral("*.hex")});
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        }
    }
    void realFirmwareThroughTheRecordProtocol() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        UpdateRig rig(UpdateRig::Kind::Esc, QStringLiteral("1"));
        rig.Offer(EscRecords.fileName, content);

        rig.Run();

        if (path.contains(QLatin1String("lowercase"))) {
            ExpectBox(rig, QStringLiteral("Update Error: Update file format error!"), BoxKind::Error, BoxCaption::Own);
            QCOMPARE(rig.device.CommandCount(0xD6), 0);
            QVERIFY(rig.device.ReceivedPacketAttempts().empty());
            return;
        }
        QVERIFY(rig.view.boxes.empty());
        QCOMPARE(rig.view.statuses.last(), EscComplete);
        QCOMPARE(rig.device.AcceptedPackets(), LinePackets(content));
    }
};

QTEST_GUILESS_MAIN(UpdateProtocolsTest)
#include "test_protocols.moc"
