// The serial port against a simulated cable and device on a pseudo-terminal.

#include "link/CSerialPort.h"
#include "tests/support/PseudoTerminal.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "tools/devicesim/SimulatedDevice.h"

#include <QTest>
#include <cerrno>
#include <sys/file.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <termios.h>
#include <thread>
#include <unistd.h>

using devicesim::DeviceSimulator;
using devicesim::Reply;
using devicesim::SimulatedDevice;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::chrono::milliseconds ReplyLimit{200};
constexpr std::chrono::milliseconds EchoLimit = CSerialPort::EchoTimeout;

Reply Answer(Bytes bytes, std::chrono::milliseconds delay = 0ms) {
    return Reply{std::move(bytes), delay};
}

Bytes AllByteValues() {
    Bytes values(256);
    std::iota(values.begin(), values.end(), std::uint8_t{0});
    return values;
}

} // namespace

Q_DECLARE_METATYPE(Reply)
Q_DECLARE_METATYPE(std::optional<Reply>)
Q_DECLARE_METATYPE(std::size_t)
Q_DECLARE_METATYPE(LinkErrorKind)
Q_DECLARE_METATYPE(Bytes)

class TestSerialPort : public QObject {
    Q_OBJECT

    std::unique_ptr<DeviceSimulator> simulator;
    std::unique_ptr<SimulatedDevice> device;

    QString PortName() const { return simulator->SlavePath(); }

    // True when the port completes a poll exchange with the ESC.
    static bool PollsEsc(CSerialPort& port) {
        return port.SendCommand(0xD5) && port.rxBuffer[0] == 0xD5 &&
               port.Read(port.rxBuffer.data(), 1, ReplyLimit) && port.rxBuffer[0] == 0x26;
    }

private slots:
    void init() {
        simulator = std::make_unique<DeviceSimulator>();
        QVERIFY(simulator->IsValid());
        device = std::make_unique<SimulatedDevice>(SimulatedDevice::Kind::Esc);
        simulator->SetResponder(device->MakeResponder());
    }

    void cleanup() {
        simulator.reset();
        device.reset();
    }

    void deviceNameFor_data() {
        QTest::addColumn<QString>("comName");
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("plain name") << "ttyUSB0"
                                    << "/dev/ttyUSB0";
        QTest::newRow("name in a subfolder") << "pts/3"
                                             << "/dev/pts/3";
        QTest::newRow("full path") << "/dev/pts/3"
                                   << "/dev/pts/3";
        QTest::newRow("other folder") << "/tmp/port"
                                      << "/tmp/port";
    }
    void deviceNameFor() {
        QFETCH(QString, comName);
        QFETCH(QString, deviceName);
        QCOMPARE(CSerialPort::DeviceNameFor(comName), deviceName);
    }

    void opensByFullPathAndByShortName_data() {
        QTest::addColumn<bool>("shortName");
        QTest::newRow("full path") << false;
        QTest::newRow("name under /dev") << true;
    }
    void opensByFullPathAndByShortName() {
        QFETCH(bool, shortName);
        QString name = PortName();
        if (shortName) {
            QVERIFY(name.startsWith("/dev/"));
            name = name.mid(5);
        }
        CSerialPort port;
        QVERIFY(port.Open(name));
        QVERIFY(port.IsOpen());
        QVERIFY(PollsEsc(port));
    }

    void openOnOpenPortFailsAndPortKeepsWorking() {
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        QVERIFY(!port.Open(PortName()));
        QVERIFY(port.IsOpen());
        QVERIFY(PollsEsc(port));
    }

    void openFailureLeavesPortClosed_data() {
        QTest::addColumn<QString>("comName");
        QTest::newRow("missing device") << "ttyNoSuchPort";
        QTest::newRow("missing path") << "/dev/no/such/port";
        QTest::newRow("empty name") << "";
        QTest::newRow("not a terminal") << "/dev/null";
    }
    void openFailureLeavesPortClosed() {
        QFETCH(QString, comName);
        CSerialPort port;
        QVERIFY(!port.Open(comName));
        QVERIFY(!port.IsOpen());
        QVERIFY(!port.Purge());
        // The failed attempt must not hold anything that blocks the real port.
        QVERIFY(port.Open(PortName()));
        QVERIFY(PollsEsc(port));
    }

    // A failed open says why, in the kind a user can act on.
    void failedOpenSaysWhy_data() {
        QTest::addColumn<QString>("comName");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<LinkErrorKind>("kind");
        QTest::newRow("missing device") << "ttyNoSuchPort" << false << LinkErrorKind::NotFound;
        QTest::newRow("missing path") << "/dev/no/such/port" << false << LinkErrorKind::NotFound;
        QTest::newRow("not a terminal") << "/dev/null" << false << LinkErrorKind::Other;
        QTest::newRow("locked by another program") << QString() << true << LinkErrorKind::InUse;
    }
    void failedOpenSaysWhy() {
        QFETCH(QString, comName);
        QFETCH(bool, heldElsewhere);
        QFETCH(LinkErrorKind, kind);
        int holder = -1;
        if (heldElsewhere) {
            comName = PortName();
            holder = ::open(qPrintable(comName), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
        }
        CSerialPort port;
        const bool opened = port.Open(comName);
        if (holder >= 0) {
            ::close(holder);
        }
        QVERIFY(!opened);
        QCOMPARE(port.LastError().kind, kind);
        QVERIFY(port.Open(PortName()));
        QCOMPARE(port.LastError().kind, LinkErrorKind::None);
    }

    // The system's codes map once to the kinds the messages speak of.
    void systemCodesMapToKinds_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<LinkErrorKind>("kind");
        QTest::newRow("ENOENT") << ENOENT << LinkErrorKind::NotFound;
        QTest::newRow("ENXIO") << ENXIO << LinkErrorKind::NotFound;
        QTest::newRow("EACCES") << EACCES << LinkErrorKind::PermissionDenied;
        QTest::newRow("EPERM") << EPERM << LinkErrorKind::PermissionDenied;
        QTest::newRow("EWOULDBLOCK") << EWOULDBLOCK << LinkErrorKind::InUse;
        QTest::newRow("EBUSY") << EBUSY << LinkErrorKind::InUse;
        QTest::newRow("EIO") << EIO << LinkErrorKind::HungUp;
        QTest::newRow("ENOTTY") << ENOTTY << LinkErrorKind::Other;
    }
    void systemCodesMapToKinds() {
        QFETCH(int, code);
        QFETCH(LinkErrorKind, kind);
        const LinkError error = LinkError::FromSystemCode(code);
        QCOMPARE(error.kind, kind);
        QCOMPARE(error.systemCode, code);
        QVERIFY(!error.systemText.empty());
    }

    void silentLineTimesOut() {
        device->SetAnswer(0xD5, std::nullopt);
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        QVERIFY(port.SendCommand(0xD5));
        QVERIFY(!port.Read(port.rxBuffer.data(), 1, ReplyLimit));
        QCOMPARE(port.LastError().kind, LinkErrorKind::TimedOut);
    }

    void secondHandleCannotOpenWhileOpen() {
        CSerialPort first;
        CSerialPort second;
        QVERIFY(first.Open(PortName()));
        QVERIFY(!second.Open(PortName()));
        QVERIFY(!second.IsOpen());
        QVERIFY(PollsEsc(first));

        first.Close();
        QVERIFY(second.Open(PortName()));
        QVERIFY(PollsEsc(second));
    }

    void destructionReleasesThePort() {
        {
            CSerialPort port;
            QVERIFY(port.Open(PortName()));
        }
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        QVERIFY(PollsEsc(port));
    }

    void closeTwiceIsHarmless() {
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        port.Close();
        port.Close();
        QVERIFY(!port.IsOpen());
        QVERIFY(port.Open(PortName()));
        QVERIFY(PollsEsc(port));
    }

    void operationsOnClosedPortTouchNothing_data() {
        QTest::addColumn<bool>("usedBefore");
        QTest::newRow("never opened") << false;
        QTest::newRow("closed after use") << true;
    }
    void operationsOnClosedPortTouchNothing() {
        QFETCH(bool, usedBefore);
        CSerialPort port;
        if (usedBefore) {
            QVERIFY(port.Open(PortName()));
            QVERIFY(PollsEsc(port));
            port.Close();
        }
        simulator->ClearReceived();
        simulator->Inject({0x42});
        port.rxBuffer.fill(0xEE);
        Bytes destination(4, 0xEE);
        const Bytes source{0xD5, 0xD6};

        QVERIFY(!port.Read(destination.data(), 1, 50ms));
        QVERIFY(!port.Write(source.data(), 2));
        QVERIFY(!port.Purge());
        QVERIFY(!port.SendCommand(0xD5));

        QVERIFY(!port.IsOpen());
        QCOMPARE(destination, Bytes(4, 0xEE));
        QVERIFY(std::all_of(port.rxBuffer.begin(), port.rxBuffer.end(), [](auto b) { return b == 0xEE; }));
        QVERIFY(!simulator->WaitForReceived(1, 100ms));
    }

    // The command's echo must come back within 500 ms and be the command: a
    // device's answer in its place is no echo.
    void sendCommandNeedsItsEcho_data() {
        QTest::addColumn<bool>("echo");
        QTest::addColumn<std::optional<Reply>>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("firstByte");
        QTest::newRow("echo") << true << std::optional(Answer({0x26})) << true << 0xD5;
        QTest::newRow("echo, device silent") << true << std::optional<Reply>() << true << 0xD5;
        QTest::newRow("no echo, device silent") << false << std::optional<Reply>() << false << 0xEE;
        QTest::newRow("no echo, device answers") << false << std::optional(Answer({0x26})) << false << 0xEE;
        // Just inside and just outside the echo limit, on a slow cable.
        Reply slow = Answer({0x26});
        slow.echoDelay = EchoLimit - 150ms;
        QTest::newRow("echo late but in time") << true << std::optional(slow) << true << 0xD5;
        slow.echoDelay = EchoLimit + 150ms;
        QTest::newRow("echo too late") << true << std::optional(slow) << false << 0xEE;
        Reply garbled = Answer({0x26});
        garbled.echo = Reply::Echo::Replaced;
        garbled.echoByte = 0xD4;
        QTest::newRow("echo garbled") << true << std::optional(garbled) << false << 0xEE;
    }
    void sendCommandNeedsItsEcho() {
        QFETCH(bool, echo);
        QFETCH(std::optional<Reply>, answer);
        QFETCH(bool, succeeds);
        QFETCH(int, firstByte);
        simulator->SetEcho(echo);
        device->SetAnswer(0xD5, answer);
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        port.rxBuffer.fill(0xEE);

        QCOMPARE(port.SendCommand(0xD5), succeeds);
        QCOMPARE(int{port.rxBuffer[0]}, firstByte);
        QVERIFY(port.IsOpen());
        // The command went out whether or not its echo came back.
        QVERIFY(simulator->WaitForReceived(1, 1s));
        QCOMPARE(simulator->Received(), Bytes{0xD5});
    }

    // Bytes that land just ahead of an echo (one the bridge still held after
    // the purge, or noise) are skipped, a few of them; the answer after the
    // echo is read as the answer, whatever the stray bytes were.
    void sendCommandSkipsStrayBytesBeforeItsEcho_data() {
        QTest::addColumn<Bytes>("stray");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("one stray byte") << Bytes{0x00} << true;
        QTest::newRow("the answer's first byte ahead of the echo") << Bytes{0x01} << true;
        QTest::newRow("as many as may be skipped")
            << Bytes(CSerialPort::MaxStrayBytes, 0x55) << true;
        QTest::newRow("one too many") << Bytes(CSerialPort::MaxStrayBytes + 1, 0x55) << false;
    }
    void sendCommandSkipsStrayBytesBeforeItsEcho() {
        QFETCH(Bytes, stray);
        QFETCH(bool, succeeds);
        const SimulatedDevice::Identification identity = SimulatedDevice::DefaultEscIdentification;
        Reply answer = Answer({identity.begin(), identity.end()});
        answer.strayBefore = stray;
        device->SetAnswer(0xD7, answer);
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        port.rxBuffer.fill(0xEE);

        QCOMPARE(port.SendCommand(0xD7), succeeds);
        if (!succeeds) {
            QCOMPARE(int{port.rxBuffer[0]}, 0xEE);
            return;
        }
        QCOMPARE(int{port.rxBuffer[0]}, 0xD7);
        QVERIFY(port.Read(port.rxBuffer.data(), 8, ReplyLimit));
        QVERIFY(std::equal(identity.begin(), identity.end(), port.rxBuffer.begin()));
    }

    // A packet's echo is found among what arrives and compared with the
    // packet, and nothing after it is read: the acknowledgement stays for its
    // own read.
    void readEchoFindsThePacketsEcho_data() {
        QTest::addColumn<Bytes>("before");    // what lands ahead of the echo
        QTest::addColumn<int>("garbledAt");   // -1: the echo is the packet
        QTest::addColumn<int>("echoedBytes"); // how much of the echo comes back
        QTest::addColumn<int>("result");
        const int matched = int(CSerialPort::EchoResult::Matched);
        const int mismatched = int(CSerialPort::EchoResult::Mismatched);
        const int missing = int(CSerialPort::EchoResult::Missing);
        const int whole = 24;
        QTest::newRow("clean") << Bytes{} << -1 << whole << matched;
        QTest::newRow("a stray byte") << Bytes{0x01} << -1 << whole << matched;
        // The packet starts 0x10 0x11: a stray 0x10 looks like its start.
        QTest::newRow("a stray byte like the packet's first") << Bytes{0x10} << -1 << whole << matched;
        QTest::newRow("the packet's start ahead of it") << Bytes{0x10, 0x11, 0x10} << -1 << whole << matched;
        QTest::newRow("as many as may be skipped") << Bytes(CSerialPort::MaxStrayBytes, 0x7F) << -1 << whole << matched;
        QTest::newRow("one too many") << Bytes(CSerialPort::MaxStrayBytes + 1, 0x7F) << -1 << whole << mismatched;
        QTest::newRow("garbled in the middle") << Bytes{} << 12 << whole << mismatched;
        QTest::newRow("garbled last byte") << Bytes{} << 23 << whole << mismatched;
        QTest::newRow("half the echo") << Bytes{} << -1 << 12 << missing;
        QTest::newRow("no echo") << Bytes{} << -1 << 0 << missing;
    }
    void readEchoFindsThePacketsEcho() {
        QFETCH(Bytes, before);
        QFETCH(int, garbledAt);
        QFETCH(int, echoedBytes);
        QFETCH(int, result);
        simulator->SetResponder({});
        simulator->SetEcho(false);
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        Bytes packet(24);
        std::iota(packet.begin(), packet.end(), std::uint8_t{0x10});
        Bytes echo(packet.begin(), packet.begin() + echoedBytes);
        if (garbledAt >= 0) {
            echo[std::size_t(garbledAt)] ^= 0x55;
        }
        Bytes line = before;
        line.insert(line.end(), echo.begin(), echo.end());
        line.push_back(0x01); // the acknowledgement, after the echo
        if (echoedBytes < 24) {
            line.pop_back();
        }
        QVERIFY(port.Write(packet.data(), packet.size()));
        simulator->Inject(line);

        QCOMPARE(int(port.ReadEcho(packet, 300ms)), result);
        if (result == int(CSerialPort::EchoResult::Matched)) {
            QVERIFY(port.Read(port.rxBuffer.data(), 1, ReplyLimit));
            QCOMPARE(int{port.rxBuffer[0]}, 0x01);
        }
    }

    // Before an attempt is repeated the line falls quiet: bytes that trickle
    // in are thrown away, and a line that never falls quiet is given up on.
    void awaitQuietDrainsLateBytes() {
        simulator->SetResponder({});
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        std::atomic<bool> babbling{true};
        std::thread late([&] {
            for (int i = 0; i < 5; ++i) {
                simulator->Inject({std::uint8_t(0x20 + i)});
                std::this_thread::sleep_for(40ms);
            }
        });
        QVERIFY(port.AwaitQuiet(150ms, 3000ms));
        late.join();
        QVERIFY(!port.Read(port.rxBuffer.data(), 1, 100ms));

        std::thread noise([&] {
            while (babbling) {
                simulator->Inject({0x55});
                std::this_thread::sleep_for(10ms);
            }
        });
        const bool quiet = port.AwaitQuiet(150ms, 500ms);
        babbling = false;
        noise.join();
        QVERIFY(!quiet);
    }

    void readNeedsEveryByteWithinTheLimit_data() {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("bytesLanded");
        const Bytes eight{1, 2, 3, 4, 5, 6, 7, 8};
        const Bytes seven(eight.begin(), eight.end() - 1);
        QTest::newRow("8 of 8") << Answer(eight) << true << 8;
        // Just inside and just outside the caller's limit.
        QTest::newRow("8 of 8, late but in time") << Answer(eight, ReplyLimit - 60ms) << true << 8;
        QTest::newRow("7 of 8") << Answer(seven) << false << 7;
        QTest::newRow("none of 8") << Answer({}) << false << 0;
        QTest::newRow("8 of 8 just after the limit") << Answer(eight, ReplyLimit + 60ms) << false << 0;
    }
    void readNeedsEveryByteWithinTheLimit() {
        QFETCH(Reply, answer);
        QFETCH(bool, succeeds);
        QFETCH(int, bytesLanded);
        device->SetAnswer(0xD7, answer);
        CSerialPort port;
        QVERIFY(port.Open(PortName()));

        QVERIFY(port.SendCommand(0xD7));
        port.rxBuffer.fill(0xEE);
        QCOMPARE(port.Read(port.rxBuffer.data(), 8, ReplyLimit), succeeds);
        // Bytes that arrived are in place; the rest keep their old content.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(int{port.rxBuffer[i]}, i < bytesLanded ? i + 1 : 0xEE);
        }
        QVERIFY(port.IsOpen());
    }

    // Whatever the terminal was left with, Open leaves it at 19200 both ways,
    // 8N1, no flow control, raw, with reads that never block.
    void lineSettingsAfterOpen() {
        PseudoTerminal terminal;
        QVERIFY(!terminal.SlavePath().isEmpty());
        QVERIFY(CookTerminal(terminal.SlavePath(), true));
        CSerialPort port;
        QVERIFY(port.Open(terminal.SlavePath()));

        const std::optional<termios> settings = terminal.Settings();
        QVERIFY(settings);
        QCOMPARE(cfgetispeed(&*settings), speed_t{B19200});
        QCOMPARE(cfgetospeed(&*settings), speed_t{B19200});
        QCOMPARE(settings->c_cflag & CSIZE, tcflag_t{CS8});
        QCOMPARE(settings->c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t{0});
        QCOMPARE(settings->c_cflag & (CLOCAL | CREAD), tcflag_t{CLOCAL | CREAD});
        QCOMPARE(settings->c_iflag & (IXON | IXOFF | IXANY), tcflag_t{0});
        QCOMPARE(settings->c_iflag & (ISTRIP | ICRNL | INLCR | IGNCR | PARMRK), tcflag_t{0});
        QCOMPARE(settings->c_oflag & OPOST, tcflag_t{0});
        QCOMPARE(settings->c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t{0});
        QCOMPARE(int{settings->c_cc[VMIN]}, 1);
        QCOMPARE(int{settings->c_cc[VTIME]}, 0);
    }

    // Counts are bytes on the wire: a count the protocols cannot mean must
    // fail, not wrap into a smaller transfer that reports success.
    void countsAboveOneByteAreRefused_data() {
        QTest::addColumn<std::size_t>("count");
        QTest::newRow("256") << std::size_t{256};
        QTest::newRow("257") << std::size_t{257};
        QTest::newRow("512") << std::size_t{512};
        QTest::newRow("largest size") << std::numeric_limits<std::size_t>::max();
    }
    void countsAboveOneByteAreRefused() {
        QFETCH(std::size_t, count);
        simulator->SetResponder({});
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        simulator->Inject({0x42});
        std::this_thread::sleep_for(50ms);

        port.rxBuffer.fill(0xEE);
        QVERIFY(!port.Write(port.rxBuffer.data(), count));
        QVERIFY(!port.Read(port.rxBuffer.data(), count, ReplyLimit));
        QVERIFY(std::all_of(port.rxBuffer.begin(), port.rxBuffer.end(), [](auto b) { return b == 0xEE; }));
        QVERIFY(!simulator->WaitForReceived(1, 100ms));

        // The line was not touched: the waiting byte is still there.
        QVERIFY(port.IsOpen());
        QVERIFY(port.Read(port.rxBuffer.data(), 1, ReplyLimit));
        QCOMPARE(int{port.rxBuffer[0]}, 0x42);
    }

    void largestAndEmptyTransfers() {
        simulator->SetResponder({});
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        Bytes packet(CSerialPort::MaxTransfer);
        std::iota(packet.begin(), packet.end(), std::uint8_t{1});
        Bytes echo(packet.size(), 0);
        QVERIFY(port.Write(packet.data(), packet.size()));
        QVERIFY(port.Read(echo.data(), echo.size(), 1000ms));
        QCOMPARE(echo, packet);

        simulator->ClearReceived();
        QVERIFY(port.Write(packet.data(), 0));
        QVERIFY(port.Read(echo.data(), 0, 0ms));
        QVERIFY(!simulator->WaitForReceived(1, 100ms));
    }

    void openDiscardsWhatWaitedOnTheLine() {
        simulator->Inject({0x26, 0x01});
        // The kept slave side holds the bytes until somebody reads or purges.
        std::this_thread::sleep_for(50ms);
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        QVERIFY(!port.Read(port.rxBuffer.data(), 1, 100ms));
        QVERIFY(PollsEsc(port));
    }

    // A device that says more than asked: the next exchange starts clean.
    void purgeDropsLateBytes() {
        device->SetAnswer(0xD5, Answer({0x26, 0x55, 0x66}));
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        QVERIFY(port.SendCommand(0xD5));
        QVERIFY(port.Read(port.rxBuffer.data(), 1, ReplyLimit));
        QCOMPARE(int{port.rxBuffer[0]}, 0x26);

        device->SetAnswer(0xD5, Answer({0x26}));
        QVERIFY(PollsEsc(port));

        simulator->Inject({0x01, 0x02, 0x03});
        QVERIFY(port.Read(port.rxBuffer.data(), 1, ReplyLimit));
        QVERIFY(port.Purge());
        QVERIFY(!port.Read(port.rxBuffer.data(), 1, 100ms));
    }

    // Flow control and character translation would corrupt 0x11, 0x13, 0x0D,
    // 0x0A, 0x7F and the high bit; the port must undo whatever the terminal
    // was left with.
    void everyByteValuePassesUnchanged() {
        QVERIFY(CookTerminal(PortName(), true));
        simulator->SetResponder({});
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        const Bytes values = AllByteValues();

        Bytes echo(values.size(), 0);
        for (std::size_t offset = 0; offset < values.size(); offset += 128) {
            QVERIFY(port.Write(values.data() + offset, 128));
            QVERIFY(port.Read(echo.data() + offset, 128, 1000ms));
        }
        QCOMPARE(echo, values);
        QVERIFY(simulator->WaitForReceived(values.size(), 1s));
        QCOMPARE(simulator->Received(), values);

        simulator->Inject(values);
        Bytes fromDevice(values.size(), 0);
        for (std::size_t offset = 0; offset < values.size(); offset += 128) {
            QVERIFY(port.Read(fromDevice.data() + offset, 128, 1000ms));
        }
        QCOMPARE(fromDevice, values);
    }

    void hangUpFailsPendingReadAtOnce() {
        CSerialPort port;
        QVERIFY(port.Open(PortName()));
        QVERIFY(PollsEsc(port));

        constexpr std::chrono::milliseconds LongLimit{10000};
        std::atomic<bool> readResult{true};
        std::atomic<bool> readDone{false};
        const auto start = std::chrono::steady_clock::now();
        std::thread reader([&] {
            readResult = port.Read(port.rxBuffer.data(), 1, LongLimit);
            readDone = true;
        });
        std::this_thread::sleep_for(100ms);
        QVERIFY(!readDone);
        simulator->HangUp();
        reader.join();
        const auto waited = std::chrono::steady_clock::now() - start;

        QVERIFY(!readResult);
        QCOMPARE(port.LastError().kind, LinkErrorKind::HungUp);
        QVERIFY2(waited < LongLimit / 2, "the read waited out its limit");
        const std::uint8_t command = 0xD5;
        QVERIFY(!port.Write(&command, 1));
        QVERIFY(!port.SendCommand(0xD5));
        QVERIFY(!port.Read(port.rxBuffer.data(), 1, LongLimit));
        port.Close();
        QVERIFY(!port.IsOpen());
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "test_serialport.moc"
