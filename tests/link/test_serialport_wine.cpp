// The Windows serial layer, cross-compiled and run under Wine, against the
// device simulator on a pseudo-terminal. Wine's COM1 is mapped to a symbolic
// link that each test points at its own pseudo-terminal; the agent in the
// Wine prefix performs the port operations and this program decides what the
// simulated cable and device do. scripts/test-wine.sh builds the agent and
// the prefix and runs this program; on its own it skips.
//
// Environment: ZUDA_WINE_AGENT (the agent .exe), ZUDA_WINE_COM1_LINK (the
// link COM1 is mapped to), ZUDA_WINE_LOG_DIR (where Wine's output goes),
// WINEPREFIX and the other Wine settings.

#include "tools/devicesim/DeviceSimulator.h"
#include "tests/support/PseudoTerminal.h"
#include "tools/devicesim/SimulatedDevice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <numeric>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <utility>
#include <unistd.h>

using devicesim::DeviceSimulator;
using devicesim::Reply;
using devicesim::SimulatedDevice;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Generous limits that only catch an agent that hangs or died.
constexpr int AgentStartLimitMs = 60000;
constexpr int AnswerSlackMs = 15000;
constexpr int BenchLimitMs = 120000;

constexpr int ReplyTimeoutMs = 300;
constexpr int EchoTimeoutMs = 500;
constexpr std::uint8_t Untouched = 0xEE;

QString Hex(const Bytes& bytes) {
    return bytes.empty() ? QStringLiteral("-") : QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())).toHex());
}

Bytes FromHex(const QString& text) {
    if (text == u"-") {
        return {};
    }
    const QByteArray raw = QByteArray::fromHex(text.toLatin1());
    return Bytes(raw.begin(), raw.end());
}

Bytes AllByteValues() {
    Bytes values(256);
    std::iota(values.begin(), values.end(), std::uint8_t{0});
    return values;
}

// Points the link that Wine's COM1 is mapped to at target, in one step.
bool PointLinkAt(const QString& link, const QString& target) {
    const QByteArray linkPath = QFile::encodeName(link);
    const QByteArray temporary = linkPath + ".new";
    ::unlink(temporary.constData());
    return ::symlink(QFile::encodeName(target).constData(), temporary.constData()) == 0 &&
           ::rename(temporary.constData(), linkPath.constData()) == 0;
}

// The link error kinds as the agent reports them (LinkErrorKind's order).
enum class Kind { None, NotFound, PermissionDenied, InUse, HungUp, TimedOut, Other };

// Sets the characters the terminal's driver reports as XON and XOFF.
bool SetFlowCharacters(const QString& path, cc_t start, cc_t stop) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    termios settings{};
    bool set = tcgetattr(fd, &settings) == 0;
    settings.c_cc[VSTART] = start;
    settings.c_cc[VSTOP] = stop;
    set = set && tcsetattr(fd, TCSANOW, &settings) == 0;
    ::close(fd);
    return set;
}

// Acknowledges every complete packet right after the echo of its last byte.
devicesim::Responder PacketAcknowledger(int packetSize) {
    return [packetSize, receivedInPacket = 0](std::uint8_t) mutable -> std::optional<Reply> {
        if (++receivedInPacket < packetSize) {
            return std::nullopt;
        }
        receivedInPacket = 0;
        return Reply{{0x01}, 0us};
    };
}

// The agent under Wine, reached over a loopback TCP connection.
class WineAgent {
public:
    ~WineAgent() { Stop(); }

    bool Start(const QString& agentPath, const QString& logDir, QString& failure) {
        listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listenFd, 1) != 0 ||
            ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            failure = QStringLiteral("no loopback socket");
            return false;
        }
        // Wine's server inherits the output handles of the first program; a
        // pipe would keep this side waiting for an end that never comes.
        wine.setStandardOutputFile(logDir + QStringLiteral("/agent.out"));
        wine.setStandardErrorFile(logDir + QStringLiteral("/agent.err"));
        wine.setStandardInputFile(QProcess::nullDevice());
        wine.start(QStringLiteral("wine"), {agentPath, QString::number(ntohs(address.sin_port))});
        if (!wine.waitForStarted(AgentStartLimitMs)) {
            failure = QStringLiteral("wine does not start: ") + wine.errorString();
            return false;
        }
        pollfd waiter{listenFd, POLLIN, 0};
        if (::poll(&waiter, 1, AgentStartLimitMs) != 1) {
            failure = QStringLiteral("the agent did not connect; see ") + logDir + QStringLiteral("/agent.err");
            return false;
        }
        connectionFd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        const int noDelay = 1;
        ::setsockopt(connectionFd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        return connectionFd >= 0;
    }

    bool Send(const QString& command) {
        if (connectionFd < 0) {
            return false;
        }
        const QByteArray line = command.toUtf8() + '\n';
        qsizetype sent = 0;
        while (sent < line.size()) {
            const ssize_t result = ::send(connectionFd, line.constData() + sent,
                                          static_cast<size_t>(line.size() - sent), MSG_NOSIGNAL);
            if (result <= 0) {
                Abandon();
                return false;
            }
            sent += result;
        }
        return true;
    }

    // The words of the agent's answer after "ok"; nothing when it answered
    // with an error, went away or took longer than limitMs.
    std::optional<QStringList> Receive(int limitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            const qsizetype end = pending.indexOf('\n');
            if (end >= 0) {
                const QString line = QString::fromUtf8(pending.left(end));
                pending.remove(0, end + 1);
                QStringList words = line.split(u' ', Qt::SkipEmptyParts);
                if (words.isEmpty() || words.takeFirst() != u"ok") {
                    qWarning("agent: %s", qPrintable(line));
                    return std::nullopt;
                }
                return words;
            }
            const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd waiter{connectionFd, POLLIN, 0};
            if (connectionFd < 0 || remaining.count() <= 0 ||
                ::poll(&waiter, 1, static_cast<int>(remaining.count())) != 1) {
                qWarning("agent: no answer within %d ms", limitMs);
                Abandon();
                return std::nullopt;
            }
            char chunk[512];
            const ssize_t received = ::recv(connectionFd, chunk, sizeof chunk, 0);
            if (received <= 0) {
                Abandon();
                return std::nullopt;
            }
            pending.append(chunk, received);
        }
    }

    std::optional<QStringList> Ask(const QString& command, int limitMs = AnswerSlackMs) {
        if (!Send(command)) {
            return std::nullopt;
        }
        return Receive(limitMs);
    }

    void Stop() {
        if (connectionFd >= 0) {
            Ask(QStringLiteral("quit"));
        }
        Abandon();
        if (wine.state() != QProcess::NotRunning && !wine.waitForFinished(15000)) {
            wine.kill();
            wine.waitForFinished(5000);
        }
        if (listenFd >= 0) {
            ::close(listenFd);
            listenFd = -1;
        }
    }

private:
    // After a lost or late answer nothing more is asked: every later command
    // fails at once instead of waiting again.
    void Abandon() {
        if (connectionFd >= 0) {
            ::close(connectionFd);
            connectionFd = -1;
        }
    }

    QProcess wine;
    int listenFd = -1;
    int connectionFd = -1;
    QByteArray pending;
};

struct ReadOutcome {
    bool succeeded = false;
    int elapsedMs = 0;
    int cpuMs = 0;
    Bytes buffer;
};

} // namespace

Q_DECLARE_METATYPE(Reply)
Q_DECLARE_METATYPE(Kind)

class TestSerialPortWine : public QObject {
    Q_OBJECT

    WineAgent agent;
    QString comLink;
    std::unique_ptr<DeviceSimulator> simulator;
    std::unique_ptr<SimulatedDevice> device;

    bool Flag(const QString& command) {
        const std::optional<QStringList> answer = agent.Ask(command);
        return answer && !answer->isEmpty() && answer->first() == u"1";
    }

    std::optional<ReadOutcome> Read(int count, int limitMs, int slot = 0) {
        if (!agent.Send(QStringLiteral("read %1 %2 %3").arg(slot).arg(count).arg(limitMs))) {
            return std::nullopt;
        }
        return ReadAnswer(limitMs);
    }

    std::optional<ReadOutcome> ReadAnswer(int limitMs) {
        const std::optional<QStringList> answer = agent.Receive(limitMs + AnswerSlackMs);
        if (!answer || answer->size() != 4) {
            return std::nullopt;
        }
        return ReadOutcome{answer->at(0) == u"1", answer->at(1).toInt(), answer->at(2).toInt(),
                           FromHex(answer->at(3))};
    }

    bool Write(const Bytes& bytes, int slot = 0) {
        return Flag(QStringLiteral("write %1 %2").arg(slot).arg(Hex(bytes)));
    }

    // The one-byte command exchange: purge, the byte, its echo within 500 ms.
    // Gives the echo byte, or nothing when the exchange failed.
    std::optional<std::uint8_t> Command(std::uint8_t command, int slot = 0) {
        const std::optional<QStringList> answer =
            agent.Ask(QStringLiteral("command %1 %2").arg(slot).arg(Hex({command})), EchoTimeoutMs + AnswerSlackMs);
        if (!answer || answer->size() != 3 || answer->at(0) != u"1") {
            return std::nullopt;
        }
        return FromHex(answer->at(2)).at(0);
    }

    // Why the slot's last operation failed, and the system's code.
    std::pair<Kind, int> LastError(int slot = 0) {
        const std::optional<QStringList> answer = agent.Ask(QStringLiteral("error %1").arg(slot));
        if (!answer || answer->size() != 2) {
            return {Kind::None, -1};
        }
        return {Kind(answer->at(0).toInt()), answer->at(1).toInt()};
    }

    // True when the port completes a poll exchange with the ESC.
    bool PollsEsc(int slot = 0) {
        if (Command(0xD5, slot) != std::optional<std::uint8_t>(0xD5)) {
            return false;
        }
        const std::optional<ReadOutcome> reply = Read(1, ReplyTimeoutMs, slot);
        return reply && reply->succeeded && reply->buffer == Bytes{0x26};
    }

private slots:
    void initTestCase() {
        const QString agentPath = qEnvironmentVariable("ZUDA_WINE_AGENT");
        comLink = qEnvironmentVariable("ZUDA_WINE_COM1_LINK");
        if (agentPath.isEmpty() || comLink.isEmpty()) {
            QSKIP("ZUDA_WINE_AGENT and ZUDA_WINE_COM1_LINK are not set: run scripts/test-wine.sh");
        }
        QString logDir = qEnvironmentVariable("ZUDA_WINE_LOG_DIR");
        if (logDir.isEmpty()) {
            logDir = QDir::tempPath();
        }
        // Wine needs a target for COM1 before the agent starts.
        simulator = std::make_unique<DeviceSimulator>();
        QVERIFY(simulator->IsValid());
        QVERIFY(PointLinkAt(comLink, simulator->SlavePath()));
        QString failure;
        QVERIFY2(agent.Start(agentPath, logDir, failure), qPrintable(failure));
        simulator.reset();
    }

    void cleanupTestCase() { agent.Stop(); }

    void init() {
        simulator = std::make_unique<DeviceSimulator>();
        QVERIFY(simulator->IsValid());
        device = std::make_unique<SimulatedDevice>(SimulatedDevice::Kind::Esc);
        simulator->SetResponder(device->MakeResponder());
        QVERIFY(PointLinkAt(comLink, simulator->SlavePath()));
    }

    void cleanup() {
        agent.Ask(QStringLiteral("close 0"));
        agent.Ask(QStringLiteral("close 1"));
        simulator.reset();
        device.reset();
    }

    void opensByShortAndFullName_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("short name") << "COM1";
        QTest::newRow("device namespace") << "\\\\.\\COM1";
    }
    void opensByShortAndFullName() {
        QFETCH(QString, name);
        QVERIFY(Flag("open 0 " + name));
        QVERIFY(Flag("isopen 0"));
        QVERIFY(PollsEsc());
    }

    void openFailureLeavesPortClosed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("port that does not exist") << "COM9" << Kind::NotFound;
        QTest::newRow("empty name") << "-" << Kind::NotFound;
        QTest::newRow("not a serial port") << "\\\\.\\NUL" << Kind::Other;
    }
    void openFailureLeavesPortClosed() {
        QFETCH(QString, name);
        QFETCH(Kind, kind);
        QVERIFY(!Flag("open 0 " + name));
        const std::pair<Kind, int> error = LastError();
        std::printf("open %s: system code %d\n", qPrintable(name), error.second);
        std::fflush(stdout);
        QCOMPARE(error.first, kind);
        QVERIFY(!Flag("isopen 0"));
        QVERIFY(!Flag("purge 0"));
        QVERIFY(Flag("open 0 COM1"));
        QVERIFY(PollsEsc());
    }

    void openOnOpenPortFailsAndPortKeepsWorking() {
        QVERIFY(Flag("open 0 COM1"));
        QVERIFY(!Flag("open 0 COM1"));
        QCOMPARE(LastError().first, Kind::InUse);
        QVERIFY(Flag("isopen 0"));
        QVERIFY(PollsEsc());
    }

    // Windows' serial driver refuses a second opener of a port opened without
    // sharing; Wine's does not. The port asks for exclusive use either way.
    void secondHandleCannotOpenWhileOpen() {
        QVERIFY(Flag("open 0 COM1"));
        QEXPECT_FAIL("", "Wine ignores share mode 0 on serial devices", Continue);
        QVERIFY(!Flag("open 1 COM1"));
        QVERIFY(PollsEsc(0));
    }

    // Windows refuses a port another program holds with access denied, the
    // code that means "in use" for a COM port. Wine opens a port twice (see
    // above) and root opens any device node, so the refusal is provoked with
    // a COM1 that leads to a folder, which Wine refuses with that same code.
    void accessDeniedReadsAsInUse() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(PointLinkAt(comLink, folder.path()));
        QVERIFY(!Flag("open 0 COM1"));
        const std::pair<Kind, int> error = LastError();
        std::printf("Wine's answer to opening a folder as COM1: system code %d\n", error.second);
        QCOMPARE(error.second, 5); // ERROR_ACCESS_DENIED
        QCOMPARE(error.first, Kind::InUse);
        QVERIFY(!Flag("isopen 0"));

        QVERIFY(PointLinkAt(comLink, simulator->SlavePath()));
        QVERIFY(Flag("open 0 COM1"));
        QCOMPARE(LastError().first, Kind::None);
        QVERIFY(PollsEsc());
    }

    void operationsOnClosedPortTouchNothing() {
        QVERIFY(Flag("open 0 COM1"));
        QVERIFY(PollsEsc());
        agent.Ask(QStringLiteral("close 0"));
        agent.Ask(QStringLiteral("close 0")); // closing twice is harmless
        simulator->ClearReceived();
        simulator->Inject({0x42});

        const std::optional<ReadOutcome> read = Read(1, 50);
        QVERIFY(read);
        QVERIFY(!read->succeeded);
        QCOMPARE(read->buffer, Bytes{Untouched});
        QVERIFY(!Write({0xD5, 0xD6}));
        QVERIFY(!Flag("purge 0"));
        QVERIFY(!Command(0xD5));
        QVERIFY(!Flag("isopen 0"));
        QVERIFY(!simulator->WaitForReceived(1, 100ms));

        QVERIFY(Flag("open 0 COM1"));
        QVERIFY(PollsEsc());
    }

    void zeroBytesNeedNoLine() {
        QVERIFY(Flag("open 0 COM1"));
        const std::optional<ReadOutcome> read = Read(0, 0);
        QVERIFY(read && read->succeeded);
        QVERIFY(Write({}));
        QVERIFY(!simulator->WaitForReceived(1, 100ms));
    }

    // What the Linux side of the line sees after Open, whatever the terminal
    // was left with: 19200 both ways, 8N1, no flow control, raw.
    void lineSettingsAfterOpen() {
        PseudoTerminal terminal;
        QVERIFY(!terminal.SlavePath().isEmpty());
        QVERIFY(CookTerminal(terminal.SlavePath(), false));
        QVERIFY(PointLinkAt(comLink, terminal.SlavePath()));
        QVERIFY(Flag("open 0 COM1"));

        const std::optional<termios> settings = terminal.Settings();
        QVERIFY(settings);
        QCOMPARE(cfgetispeed(&*settings), speed_t{B19200});
        QCOMPARE(cfgetospeed(&*settings), speed_t{B19200});
        QCOMPARE(settings->c_cflag & CSIZE, tcflag_t{CS8});
        QCOMPARE(settings->c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t{0});
        QCOMPARE(settings->c_iflag & (IXON | IXOFF | ISTRIP | ICRNL | INLCR | IGNCR), tcflag_t{0});
        QCOMPARE(settings->c_oflag & OPOST, tcflag_t{0});
        QCOMPARE(settings->c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t{0});
    }

    // Some virtual COM drivers report the same character for XON and XOFF,
    // and SetCommState refuses a record that says so even with flow control
    // off. Wine reports the terminal's start and stop characters.
    void opensALineThatReportsEqualXonXoff_data() {
        QTest::addColumn<int>("reported");
        QTest::newRow("both 0") << 0;
        QTest::newRow("both 0x11") << 0x11;
    }
    void opensALineThatReportsEqualXonXoff() {
        QFETCH(int, reported);
        PseudoTerminal terminal;
        QVERIFY(!terminal.SlavePath().isEmpty());
        QVERIFY(SetFlowCharacters(terminal.SlavePath(), cc_t(reported), cc_t(reported)));
        QVERIFY(PointLinkAt(comLink, terminal.SlavePath()));
        QVERIFY(Flag("open 0 COM1"));
        const std::optional<termios> settings = terminal.Settings();
        QVERIFY(settings);
        QCOMPARE(int(settings->c_cc[VSTART]), 0x11);
        QCOMPARE(int(settings->c_cc[VSTOP]), 0x13);
        QCOMPARE(settings->c_iflag & (IXON | IXOFF), tcflag_t{0});
    }

    // A line that takes no more bytes (here: a terminal whose other side
    // reads nothing) fails the write after about a second plus a millisecond
    // a byte, instead of blocking it for good.
    void stuckWriteFailsAfterItsLimit() {
        PseudoTerminal terminal;
        QVERIFY(!terminal.SlavePath().isEmpty());
        QVERIFY(PointLinkAt(comLink, terminal.SlavePath()));
        QVERIFY(Flag("open 0 COM1"));
        constexpr int PacketSize = 255;
        const QString packet = Hex(Bytes(PacketSize, 0x55));
        constexpr int MostPackets = 4000; // far more than a terminal buffers
        constexpr int LimitMs = 1000 + PacketSize;
        for (int written = 0; written < MostPackets; ++written) {
            const std::optional<QStringList> answer =
                agent.Ask(QStringLiteral("write 0 ") + packet, LimitMs + AnswerSlackMs);
            QVERIFY2(answer && answer->size() == 2, "the write did not come back");
            if (answer->at(0) == u"1") {
                continue;
            }
            const int elapsedMs = answer->at(1).toInt();
            std::printf("stuck write: failed after %d packets of %d bytes, in %d ms\n", written, PacketSize,
                        elapsedMs);
            std::fflush(stdout);
            QVERIFY2(elapsedMs >= 1000 - 20, qPrintable(QString::number(elapsedMs)));
            // The driver ends it; the cancel would come 100 ms later.
            QVERIFY2(elapsedMs < LimitMs + 50, qPrintable(QString::number(elapsedMs)));
            QCOMPARE(LastError().first, Kind::TimedOut);
            QVERIFY(Flag("isopen 0"));
            return;
        }
        QFAIL("the terminal took every byte");
    }

    // Bytes that arrived before a read timed out are the failed read's; the
    // next read sees only what came after.
    void timedOutReadLeavesNothingBehind() {
        simulator->SetResponder({});
        QVERIFY(Flag("open 0 COM1"));
        simulator->Inject({1, 2, 3, 4, 5, 6, 7});
        const std::optional<ReadOutcome> first = Read(8, ReplyTimeoutMs);
        QVERIFY(first);
        QVERIFY(!first->succeeded);
        QCOMPARE(first->buffer, (Bytes{1, 2, 3, 4, 5, 6, 7, Untouched}));
        simulator->Inject({0x42});
        const std::optional<ReadOutcome> next = Read(1, ReplyTimeoutMs);
        QVERIFY(next && next->succeeded);
        QCOMPARE(next->buffer, Bytes{0x42});
    }

    // Flow control and character translation would corrupt 0x11, 0x13, 0x0D,
    // 0x0A, 0x7F and the high bit.
    void everyByteValuePassesUnchanged() {
        QVERIFY(CookTerminal(simulator->SlavePath(), false));
        simulator->SetResponder({});
        QVERIFY(Flag("open 0 COM1"));
        const Bytes values = AllByteValues();
        constexpr std::size_t Chunk = 128;

        Bytes echo;
        for (std::size_t offset = 0; offset < values.size(); offset += Chunk) {
            QVERIFY(Write(Bytes(values.begin() + static_cast<std::ptrdiff_t>(offset),
                                values.begin() + static_cast<std::ptrdiff_t>(offset + Chunk))));
            const std::optional<ReadOutcome> read = Read(Chunk, 1000);
            QVERIFY(read && read->succeeded);
            echo.insert(echo.end(), read->buffer.begin(), read->buffer.end());
        }
        QCOMPARE(echo, values);
        QVERIFY(simulator->WaitForReceived(values.size(), 1s));
        QCOMPARE(simulator->Received(), values);

        simulator->Inject(values);
        Bytes fromDevice;
        for (std::size_t offset = 0; offset < values.size(); offset += Chunk) {
            const std::optional<ReadOutcome> read = Read(Chunk, 1000);
            QVERIFY(read && read->succeeded);
            fromDevice.insert(fromDevice.end(), read->buffer.begin(), read->buffer.end());
        }
        QCOMPARE(fromDevice, values);
    }

    // Replies placed by the simulator just inside and just outside the echo
    // limit of the command exchange and a caller's read limit.
    void repliesAroundEachLimit_data() {
        QTest::addColumn<bool>("echo");
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<bool>("exchangeSucceeds");
        QTest::addColumn<int>("replyBytes");
        QTest::addColumn<bool>("readSucceeds");
        QTest::addColumn<int>("bytesLanded");
        const Bytes eight{1, 2, 3, 4, 5, 6, 7, 8};
        const Bytes seven(eight.begin(), eight.end() - 1);
        QTest::newRow("no echo, reply in its place just inside 500 ms")
            << false << Reply{{0x26}, 400ms} << true << 0 << true << 0;
        QTest::newRow("no echo, reply just after 500 ms") << false << Reply{{0x26}, 600ms} << false << 0 << true << 0;
        QTest::newRow("8 bytes just inside the read limit")
            << true << Reply{eight, std::chrono::milliseconds(ReplyTimeoutMs - 80)} << true << 8 << true << 8;
        QTest::newRow("8 bytes just after the read limit")
            << true << Reply{eight, std::chrono::milliseconds(ReplyTimeoutMs + 60)} << true << 8 << false << 0;
        QTest::newRow("7 of 8 bytes in time") << true << Reply{seven, 0ms} << true << 8 << false << 7;
    }
    void repliesAroundEachLimit() {
        QFETCH(bool, echo);
        QFETCH(Reply, answer);
        QFETCH(bool, exchangeSucceeds);
        QFETCH(int, replyBytes);
        QFETCH(bool, readSucceeds);
        QFETCH(int, bytesLanded);
        simulator->SetEcho(echo);
        device->SetAnswer(0xD7, answer);
        QVERIFY(Flag("open 0 COM1"));

        QCOMPARE(Command(0xD7).has_value(), exchangeSucceeds);
        if (replyBytes == 0) {
            return;
        }
        const std::optional<ReadOutcome> read = Read(replyBytes, ReplyTimeoutMs);
        QVERIFY(read);
        QCOMPARE(read->succeeded, readSucceeds);
        // Bytes that arrived are in place; the rest keep their old content.
        for (int i = 0; i < replyBytes; ++i) {
            QCOMPARE(int{read->buffer.at(static_cast<std::size_t>(i))}, i < bytesLanded ? i + 1 : int{Untouched});
        }
        if (!readSucceeds) {
            QVERIFY2(read->elapsedMs >= ReplyTimeoutMs - 5, "the read gave up before its limit");
        }
        QVERIFY(Flag("isopen 0"));
    }

    void openDiscardsWhatWaitedOnTheLine() {
        simulator->Inject({0x26, 0x01});
        std::this_thread::sleep_for(50ms);
        QVERIFY(Flag("open 0 COM1"));
        const std::optional<ReadOutcome> read = Read(1, 100);
        QVERIFY(read && !read->succeeded);
        QVERIFY(PollsEsc());
    }

    // A device that says more than asked: the next exchange starts clean.
    void purgeDropsLateBytes() {
        device->SetAnswer(0xD5, Reply{{0x26, 0x55, 0x66}, 0ms});
        QVERIFY(Flag("open 0 COM1"));
        QCOMPARE(Command(0xD5), std::optional<std::uint8_t>(0xD5));
        std::optional<ReadOutcome> read = Read(1, ReplyTimeoutMs);
        QVERIFY(read && read->succeeded && read->buffer == Bytes{0x26});

        device->SetAnswer(0xD5, Reply{{0x26}, 0ms});
        QVERIFY(PollsEsc());

        simulator->Inject({0x01, 0x02, 0x03});
        read = Read(1, ReplyTimeoutMs);
        QVERIFY(read && read->succeeded);
        std::this_thread::sleep_for(50ms);
        QVERIFY(Flag("purge 0"));
        read = Read(1, 100);
        QVERIFY(read && !read->succeeded);
    }

    // The wait is on an event, not a loop: a second of silence costs the
    // agent next to no processor time. The driver ends the read at its limit
    // itself; the cancel would come only 100 ms later.
    void timedOutReadWaitsWithoutSpinning() {
        QVERIFY(Flag("open 0 COM1"));
        constexpr int LimitMs = 1000;
        const std::optional<ReadOutcome> read = Read(1, LimitMs);
        QVERIFY(read);
        QVERIFY(!read->succeeded);
        QVERIFY2(read->elapsedMs >= LimitMs - 5, qPrintable(QString::number(read->elapsedMs)));
        QVERIFY2(read->elapsedMs < LimitMs + 50, qPrintable(QString::number(read->elapsedMs)));
        const std::pair<Kind, int> error = LastError();
        std::printf("timed-out read: %d ms, system code %d\n", read->elapsedMs, error.second);
        std::fflush(stdout);
        QCOMPARE(error.first, Kind::TimedOut);
        QVERIFY2(read->cpuMs >= 0 && read->cpuMs < LimitMs / 5,
                 qPrintable(QStringLiteral("%1 ms of processor time").arg(read->cpuMs)));
        QVERIFY(PollsEsc());
    }

    void hangUpFailsPendingReadAtOnce() {
        QVERIFY(Flag("open 0 COM1"));
        QVERIFY(PollsEsc());

        constexpr int LongLimitMs = 10000;
        QVERIFY(agent.Send(QStringLiteral("read 0 1 %1").arg(LongLimitMs)));
        std::this_thread::sleep_for(200ms);
        simulator->HangUp();
        const std::optional<ReadOutcome> read = ReadAnswer(LongLimitMs);
        QVERIFY(read);
        QVERIFY(!read->succeeded);
        QVERIFY2(read->elapsedMs < LongLimitMs / 2, "the read waited out its limit");

        QVERIFY(!Write({0xD5}));
        QVERIFY(!Command(0xD5));
        const std::optional<ReadOutcome> later = Read(1, LongLimitMs);
        QVERIFY(later);
        QVERIFY(!later->succeeded);
        QVERIFY2(later->elapsedMs < LongLimitMs / 2, "a read after the hang-up waited out its limit");
        agent.Ask(QStringLiteral("close 0"));
        QVERIFY(!Flag("isopen 0"));
    }

    // Wine's device-setup service lists no COM ports, so this only shows that
    // the enumeration runs to its end without a fault.
    void enumerationRuns() {
        const std::optional<QStringList> answer = agent.Ask(QStringLiteral("enumerate"));
        QVERIFY(answer);
        QCOMPARE(answer->size(), 1);
    }

    // 1000 packets of 24 bytes, each echoed and acknowledged, with every byte
    // paced at 19200 baud; the ratio to the wire time is reported, not judged.
    void benchmarkAtLineSpeed() {
        constexpr int Exchanges = 1000;
        constexpr int PacketSize = 24;
        simulator->SetResponder(PacketAcknowledger(PacketSize));
        simulator->SetPaced(true);
        QVERIFY(Flag("open 0 COM1"));
        const std::optional<QStringList> answer =
            agent.Ask(QStringLiteral("bench 0 %1 %2").arg(Exchanges).arg(PacketSize), BenchLimitMs);
        QVERIFY(answer && answer->size() == 2);
        QCOMPARE(answer->at(0), QStringLiteral("1"));
        const double measured = answer->at(1).toDouble();
        const double wire = Exchanges * (PacketSize + 1) * 10.0 / 19200.0;
        std::printf("Wine serial benchmark: %d exchanges of %d bytes out, %d echoed, 1 acknowledged, at 19200 baud: "
                    "measured %.3f s, wire time %.3f s, ratio %.4f\n",
                    Exchanges, PacketSize, PacketSize, measured, wire, measured / wire);
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(TestSerialPortWine)
#include "test_serialport_wine.moc"
