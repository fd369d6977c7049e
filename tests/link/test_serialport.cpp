// The serial port against a simulated cable and device on a pseudo-terminal:
// the line's contract (tests/support/SerialLineContract.h) on the POSIX line,
// and what only this system's port does.

#include "link/CSerialPort.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/SerialLineContract.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "tools/devicesim/SimulatedDevice.h"

#include <QTest>
#include <cerrno>
#include <sys/file.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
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
using serialcontract::Untouched;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::chrono::milliseconds ReplyLimit = serialcontract::ReplyLimit;
constexpr std::chrono::milliseconds EchoLimit = CSerialPort::EchoTimeout;
static_assert(EchoLimit == serialcontract::EchoLimit);

Reply Answer(Bytes bytes, std::chrono::milliseconds delay = 0ms) {
    return Reply{std::move(bytes), delay};
}

// Processor time of the calling thread: a wait that spins shows up here.
std::chrono::milliseconds ThreadCpuTime() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) {
        return std::chrono::milliseconds(-1);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(now.tv_sec) +
                                                                 std::chrono::nanoseconds(now.tv_nsec));
}

// The POSIX line, through the port the program uses, in this process.
class PosixLineDriver final : public serialcontract::SerialLineDriver {
public:
    PosixLineDriver() {
        Renew(serialcontract::First);
        Renew(serialcontract::Second);
    }
    ~PosixLineDriver() override {
        if (reader.joinable()) {
            reader.join();
        }
    }

    bool LeadTo(const QString& terminalPath) override {
        target = terminalPath;
        return !target.isEmpty();
    }
    QString NameOf(serialcontract::NameForm form) override {
        if (form == serialcontract::NameForm::Full) {
            return target;
        }
        return target.startsWith(u"/dev/") ? target.mid(5) : QString();
    }
    QString BadNameOf(serialcontract::BadName which) override {
        switch (which) {
        case serialcontract::BadName::MissingPort:
            return QStringLiteral("ttyNoSuchPort");
        case serialcontract::BadName::MissingByFullName:
            return QStringLiteral("/dev/no/such/port");
        case serialcontract::BadName::NotASerialPort:
            return QStringLiteral("/dev/null");
        case serialcontract::BadName::Empty:
            break;
        }
        return QString();
    }
    // "" names /dev/ itself, a folder (EISDIR).
    LinkErrorKind EmptyNameKind() const override { return LinkErrorKind::Other; }

    bool Open(int slot, const QString& name) override { return Port(slot).Open(name); }
    void Close(int slot) override { Port(slot).Close(); }
    void Renew(int slot) override { ports.at(static_cast<std::size_t>(slot)) = std::make_unique<CSerialPort>(); }
    bool IsOpen(int slot) override { return Port(slot).IsOpen(); }
    bool Purge(int slot) override { return Port(slot).Purge(); }
    bool Write(int slot, const Bytes& bytes) override { return Port(slot).Write(bytes.data(), bytes.size()); }

    std::optional<serialcontract::ReadOutcome> Read(int slot, std::size_t count,
                                                    std::chrono::milliseconds limit) override {
        serialcontract::ReadOutcome outcome;
        outcome.buffer.assign(count, Untouched);
        const auto cpuBefore = ThreadCpuTime();
        const auto start = std::chrono::steady_clock::now();
        outcome.succeeded = Port(slot).Read(outcome.buffer.data(), count, limit);
        outcome.elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        outcome.cpu = ThreadCpuTime() - cpuBefore;
        return outcome;
    }

    bool StartRead(std::size_t count, std::chrono::milliseconds limit) override {
        if (reader.joinable()) {
            return false;
        }
        readDone = false;
        reader = std::thread([this, count, limit] {
            pendingRead = Read(serialcontract::First, count, limit);
            readDone = true;
        });
        return true;
    }
    bool ReadPending() override { return reader.joinable() && !readDone; }
    std::optional<serialcontract::ReadOutcome> FinishRead() override {
        if (!reader.joinable()) {
            return std::nullopt;
        }
        reader.join();
        return pendingRead;
    }

    serialcontract::ExchangeOutcome Exchange(int slot, std::uint8_t command) override {
        CSerialPort& port = Port(slot);
        port.rxBuffer.fill(Untouched);
        const bool succeeded =
            port.Purge() && port.Write(&command, 1) && port.Read(port.rxBuffer.data(), 1, CSerialPort::EchoTimeout);
        return {succeeded, Bytes(port.rxBuffer.begin(), port.rxBuffer.end())};
    }

    LinkError LastError(int slot) override { return Port(slot).LastError(); }

    // The protocols' own exchange: the echo must be the command.
    bool PollsEsc(int slot) override {
        CSerialPort& port = Port(slot);
        return port.SendCommand(0xD5) && port.rxBuffer[0] == 0xD5 &&
               port.Read(port.rxBuffer.data(), 1, ReplyLimit) && port.rxBuffer[0] == 0x26;
    }

private:
    CSerialPort& Port(int slot) { return *ports.at(static_cast<std::size_t>(slot)); }

    QString target;
    std::array<std::unique_ptr<CSerialPort>, 2> ports;
    std::thread reader;
    std::atomic<bool> readDone{false};
    std::optional<serialcontract::ReadOutcome> pendingRead;
};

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
    std::unique_ptr<PosixLineDriver> driver;

    QString PortName() const { return simulator->SlavePath(); }

private slots:
    void init() {
        simulator = std::make_unique<DeviceSimulator>();
        QVERIFY(simulator->IsValid());
        device = std::make_unique<SimulatedDevice>(SimulatedDevice::Kind::Esc);
        simulator->SetResponder(device->MakeResponder());
        driver = std::make_unique<PosixLineDriver>();
        QVERIFY(driver->LeadTo(PortName()));
    }

    void cleanup() {
        driver.reset();
        simulator.reset();
        device.reset();
    }

    // What the line promises on every system.
    void lineContract_data() { serialcontract::AddCases(); }
    void lineContract() { serialcontract::RunCase(*driver, *simulator, *device); }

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

    // The lock keeps out every other opener, root included, and reads as
    // "in use".
    void portLockedByAnotherProgramReadsAsInUse() {
        const int holder = ::open(qPrintable(PortName()), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(holder >= 0);
        if (::flock(holder, LOCK_EX | LOCK_NB) != 0) {
            ::close(holder);
            QFAIL("the test could not lock the port itself");
        }
        CSerialPort port;
        const bool opened = port.Open(PortName());
        const LinkErrorKind kind = port.LastError().kind;
        ::close(holder);
        QVERIFY(!opened);
        QCOMPARE(kind, LinkErrorKind::InUse);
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

    // Reads that never block: an empty queue answers at once, so the wait
    // is the line's own ppoll with its deadline.
    void readsNeverBlockAfterOpen() {
        PseudoTerminal terminal;
        QVERIFY(terminal.IsReady());
        QVERIFY(CookTerminal(terminal.SlavePath(), true));
        CSerialPort port;
        QVERIFY(port.Open(terminal.SlavePath()));

        const std::optional<termios> settings = terminal.Settings();
        QVERIFY(settings);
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

};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "test_serialport.moc"
