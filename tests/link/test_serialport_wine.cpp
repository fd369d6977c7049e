// The Windows serial layer, cross-compiled and run under Wine, against the
// device simulator on a pseudo-terminal: the line's contract
// (tests/support/SerialLineContract.h) and what only this system's line does.
// Wine's COM1 is mapped to a symbolic link that each test points at its own
// pseudo-terminal; the agent in the Wine prefix performs the port operations
// and this program decides what the simulated cable and device do. scripts/test-wine.sh builds the agent and
// the prefix and runs this program; on its own it skips.
//
// Environment: ZUDA_WINE_AGENT (the agent .exe), ZUDA_WINE_COM1_LINK (the
// link COM1 is mapped to), ZUDA_WINE_LOG_DIR (where Wine's output goes),
// WINEPREFIX and the other Wine settings.

#include "link/LinkError.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/SerialLineContract.h"
#include "tools/devicesim/DeviceSimulator.h"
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
using serialcontract::ReadOutcome;
using serialcontract::Untouched;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Generous limits that only catch an agent that hangs or died.
constexpr int AgentStartLimitMs = 60000;
constexpr int AnswerSlackMs = 15000;
constexpr int BenchLimitMs = 120000;

constexpr int EchoTimeoutMs = int(serialcontract::EchoLimit.count());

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

// Points the link that Wine's COM1 is mapped to at target, in one step.
bool PointLinkAt(const QString& link, const QString& target) {
    const QByteArray linkPath = QFile::encodeName(link);
    const QByteArray temporary = linkPath + ".new";
    ::unlink(temporary.constData());
    return ::symlink(QFile::encodeName(target).constData(), temporary.constData()) == 0 &&
           ::rename(temporary.constData(), linkPath.constData()) == 0;
}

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

    // True when an answer has arrived, or begun to, and waits to be received.
    bool AnswerWaiting() {
        if (pending.contains('\n')) {
            return true;
        }
        pollfd waiter{connectionFd, POLLIN, 0};
        return connectionFd < 0 || ::poll(&waiter, 1, 0) == 1;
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

// The Windows line, driven through the agent under Wine. The port's names
// are COM1's, led to a terminal by the link Wine maps COM1 to.
class WineLineDriver final : public serialcontract::SerialLineDriver {
public:
    WineAgent agent;
    QString comLink;

    // True when the agent answered "ok 1".
    bool Flag(const QString& command) {
        const std::optional<QStringList> answer = agent.Ask(command);
        return answer && !answer->isEmpty() && answer->first() == u"1";
    }

    bool LeadTo(const QString& terminalPath) override { return PointLinkAt(comLink, terminalPath); }
    QString NameOf(serialcontract::NameForm form) override {
        return form == serialcontract::NameForm::Short ? QStringLiteral("COM1") : QStringLiteral("\\\\.\\COM1");
    }
    QString BadNameOf(serialcontract::BadName which) override {
        switch (which) {
        case serialcontract::BadName::MissingPort:
            return QStringLiteral("COM9");
        case serialcontract::BadName::MissingByFullName:
            return QStringLiteral("\\\\.\\COM9");
        case serialcontract::BadName::NotASerialPort:
            return QStringLiteral("\\\\.\\NUL");
        case serialcontract::BadName::Empty:
            break;
        }
        return QString();
    }
    LinkErrorKind EmptyNameKind() const override { return LinkErrorKind::NotFound; }

    bool Open(int slot, const QString& name) override {
        return Flag(QStringLiteral("open %1 %2").arg(slot).arg(name.isEmpty() ? QStringLiteral("-") : name));
    }
    void Close(int slot) override { agent.Ask(QStringLiteral("close %1").arg(slot)); }
    void Renew(int slot) override { agent.Ask(QStringLiteral("renew %1").arg(slot)); }
    bool IsOpen(int slot) override { return Flag(QStringLiteral("isopen %1").arg(slot)); }
    bool Purge(int slot) override { return Flag(QStringLiteral("purge %1").arg(slot)); }
    bool Write(int slot, const Bytes& bytes) override {
        return Flag(QStringLiteral("write %1 %2").arg(slot).arg(Hex(bytes)));
    }

    std::optional<ReadOutcome> Read(int slot, std::size_t count, std::chrono::milliseconds limit) override {
        if (!agent.Send(QStringLiteral("read %1 %2 %3").arg(slot).arg(count).arg(limit.count()))) {
            return std::nullopt;
        }
        return ReadAnswer(limit);
    }
    bool StartRead(std::size_t count, std::chrono::milliseconds limit) override {
        pendingLimit = limit;
        return agent.Send(QStringLiteral("read %1 %2 %3").arg(serialcontract::First).arg(count).arg(limit.count()));
    }
    bool ReadPending() override { return !agent.AnswerWaiting(); }
    std::optional<ReadOutcome> FinishRead() override { return ReadAnswer(pendingLimit); }

    serialcontract::ExchangeOutcome Exchange(int slot, std::uint8_t command) override {
        const std::optional<QStringList> answer = agent.Ask(
            QStringLiteral("command %1 %2").arg(slot).arg(Hex({command})), EchoTimeoutMs + AnswerSlackMs);
        if (!answer || answer->size() != 3 || FromHex(answer->at(2)).size() != 1) {
            return {false, Bytes{Untouched}};
        }
        return {answer->at(0) == u"1", FromHex(answer->at(2))};
    }

    LinkError LastError(int slot) override {
        const std::optional<QStringList> answer = agent.Ask(QStringLiteral("error %1").arg(slot));
        if (!answer || answer->size() != 2) {
            return LinkError{static_cast<LinkErrorKind>(-1), -1, "the agent did not say"};
        }
        return LinkError{static_cast<LinkErrorKind>(answer->at(0).toInt()), answer->at(1).toInt(), {}};
    }

    const char* SecondOpenerAdmittedBecause() const override {
        // Windows' serial driver refuses a second opener of a port opened
        // without sharing; Wine's does not.
        return "Wine ignores share mode 0 on serial devices";
    }

private:
    std::optional<ReadOutcome> ReadAnswer(std::chrono::milliseconds limit) {
        const std::optional<QStringList> answer = agent.Receive(static_cast<int>(limit.count()) + AnswerSlackMs);
        if (!answer || answer->size() != 4) {
            return std::nullopt;
        }
        return ReadOutcome{answer->at(0) == u"1", std::chrono::milliseconds(answer->at(1).toInt()),
                           std::chrono::milliseconds(answer->at(2).toInt()), FromHex(answer->at(3))};
    }

    std::chrono::milliseconds pendingLimit{0};
};

} // namespace

Q_DECLARE_METATYPE(Reply)

class TestSerialPortWine : public QObject {
    Q_OBJECT

    WineLineDriver driver;
    std::unique_ptr<DeviceSimulator> simulator;
    std::unique_ptr<SimulatedDevice> device;

    bool Flag(const QString& command) { return driver.Flag(command); }
    bool PollsEsc() { return driver.PollsEsc(serialcontract::First); }
    LinkError LastError() { return driver.LastError(serialcontract::First); }

private slots:
    void initTestCase() {
        const QString agentPath = qEnvironmentVariable("ZUDA_WINE_AGENT");
        driver.comLink = qEnvironmentVariable("ZUDA_WINE_COM1_LINK");
        if (agentPath.isEmpty() || driver.comLink.isEmpty()) {
            QSKIP("ZUDA_WINE_AGENT and ZUDA_WINE_COM1_LINK are not set: run scripts/test-wine.sh");
        }
        QString logDir = qEnvironmentVariable("ZUDA_WINE_LOG_DIR");
        if (logDir.isEmpty()) {
            logDir = QDir::tempPath();
        }
        // Wine needs a target for COM1 before the agent starts.
        simulator = std::make_unique<DeviceSimulator>();
        QVERIFY(simulator->IsValid());
        QVERIFY(driver.LeadTo(simulator->SlavePath()));
        QString failure;
        QVERIFY2(driver.agent.Start(agentPath, logDir, failure), qPrintable(failure));
        simulator.reset();
    }

    void cleanupTestCase() { driver.agent.Stop(); }

    void init() {
        simulator = std::make_unique<DeviceSimulator>();
        QVERIFY(simulator->IsValid());
        device = std::make_unique<SimulatedDevice>(SimulatedDevice::Kind::Esc);
        simulator->SetResponder(device->MakeResponder());
        QVERIFY(driver.LeadTo(simulator->SlavePath()));
    }

    void cleanup() {
        // Every case starts with lines that were never opened.
        driver.Renew(serialcontract::First);
        driver.Renew(serialcontract::Second);
        simulator.reset();
        device.reset();
    }

    // What the line promises on every system.
    void lineContract_data() { serialcontract::AddCases(); }
    void lineContract() { serialcontract::RunCase(driver, *simulator, *device); }

    // Windows refuses a port another program holds with access denied, the
    // code that means "in use" for a COM port. Wine opens a port twice (see
    // the contract's second opener) and root opens any device node, so the
    // refusal is provoked with a COM1 that leads to a folder, which Wine
    // refuses with that same code.
    void accessDeniedReadsAsInUse() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(driver.LeadTo(folder.path()));
        QVERIFY(!Flag("open 0 COM1"));
        const LinkError error = LastError();
        std::printf("Wine's answer to opening a folder as COM1: system code %d\n", error.systemCode);
        QCOMPARE(error.systemCode, 5); // ERROR_ACCESS_DENIED
        QCOMPARE(error.kind, LinkErrorKind::InUse);
        QVERIFY(!Flag("isopen 0"));

        QVERIFY(driver.LeadTo(simulator->SlavePath()));
        QVERIFY(Flag("open 0 COM1"));
        QCOMPARE(LastError().kind, LinkErrorKind::None);
        QVERIFY(PollsEsc());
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
        QVERIFY(driver.LeadTo(terminal.SlavePath()));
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
        QVERIFY(driver.LeadTo(terminal.SlavePath()));
        QVERIFY(Flag("open 0 COM1"));
        constexpr int PacketSize = 255;
        const QString packet = Hex(Bytes(PacketSize, 0x55));
        constexpr int MostPackets = 4000; // far more than a terminal buffers
        constexpr int LimitMs = 1000 + PacketSize;
        for (int written = 0; written < MostPackets; ++written) {
            const std::optional<QStringList> answer =
                driver.agent.Ask(QStringLiteral("write 0 ") + packet, LimitMs + AnswerSlackMs);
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
            QCOMPARE(LastError().kind, LinkErrorKind::TimedOut);
            QVERIFY(Flag("isopen 0"));
            return;
        }
        QFAIL("the terminal took every byte");
    }

    // Wine's device-setup service lists no COM ports, so this only shows that
    // the enumeration runs to its end without a fault.
    void enumerationRuns() {
        const std::optional<QStringList> answer = driver.agent.Ask(QStringLiteral("enumerate"));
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
            driver.agent.Ask(QStringLiteral("bench 0 %1 %2").arg(Exchanges).arg(PacketSize), BenchLimitMs);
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
