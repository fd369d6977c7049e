// zuda-link-cli without --port among several ports that carry the cable's
// USB identifiers: it polls each, uses the one where the device answers,
// refuses when it answers on more than one, skips a port another program
// holds, and sends nothing but the poll to any port where the device did not
// answer.
#include "tests/support/CliRig.h"

#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;

namespace {

enum class Behind {
    Device,     // the link cable with a demo ESC
    Gadget,     // another device on the same bridge chip: no echo, no answer
    EmptyCable, // a second link cable with nothing plugged in: echo only
    Held,       // a port another program holds
};

// The polls a port may receive before the program moves on.
constexpr std::size_t PollsPerPort = 3;

// The ports in their order, each a simulator of its own.
class Ports {
public:
    explicit Ports(const std::vector<Behind>& layout) : layout(layout) {
        QStringList terminals;
        for (const Behind behind : layout) {
            auto link = std::make_unique<SimulatedLink>(Kind::Esc, Esc45);
            if (behind != Behind::Device) {
                link->cable.SetResponder({});
            }
            link->cable.SetEcho(behind != Behind::Gadget);
            if (behind == Behind::Held) {
                const int holder = ::open(qPrintable(link->Port()), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
                held = held && holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0;
                holders.push_back(holder);
            }
            terminals << link->Port();
            links.push_back(std::move(link));
        }
        root = std::make_unique<FakeSystemRootWithCables>(terminals);
    }
    ~Ports() {
        for (const int holder : holders) {
            ::close(holder);
        }
    }
    Finished Run(const QStringList& arguments) const {
        return RunCli(arguments + QStringList{"--catalogue", RuntimeDirectory()}, root->Environment());
    }

    std::vector<Behind> layout;
    std::vector<std::unique_ptr<SimulatedLink>> links;
    std::vector<int> holders;
    std::unique_ptr<FakeSystemRootWithCables> root;
    bool held = true;
};

bool OnlyPolls(const std::vector<std::uint8_t>& received) {
    return std::all_of(received.begin(), received.end(), [](std::uint8_t byte) { return byte == 0xD5; });
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Behind>)

class TestCliSeveralPorts : public QObject {
    Q_OBJECT

private slots:
    void identify_data() {
        QTest::addColumn<std::vector<Behind>>("layout");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("said"); // on standard error; %0, %1, ... the ports
        using B = Behind;
        QTest::newRow("gadget, device")
            << std::vector{B::Gadget, B::Device} << 0
            << QStringList{"%0: no echo", "%1: the ESC answers", "Using %1."};
        QTest::newRow("device, empty cable")
            << std::vector{B::Device, B::EmptyCable} << 0
            << QStringList{"%0: the ESC answers", "%1: the cable echoes, but no ESC answers", "Using %0."};
        QTest::newRow("gadget, device, empty cable") << std::vector{B::Gadget, B::Device, B::EmptyCable} << 0
                                                     << QStringList{"Using %1."};
        QTest::newRow("empty cable, gadget, device") << std::vector{B::EmptyCable, B::Gadget, B::Device} << 0
                                                     << QStringList{"Using %2."};
        QTest::newRow("held, device")
            << std::vector{B::Held, B::Device} << 0
            << QStringList{"%0: skipped: in use by another program", "Using %1."};
        QTest::newRow("device, held, device")
            << std::vector{B::Device, B::Held, B::Device} << 2
            << QStringList{"%1: skipped: in use by another program",
                           "The ESC answers on more than one port: %0, %2. Choose one with --port."};
        QTest::newRow("gadget, empty cable: no device")
            << std::vector{B::Gadget, B::EmptyCable} << 4
            << QStringList{"%0: no echo", "%1: the cable echoes, but no ESC answers", "the ESC does not answer"};
        QTest::newRow("held, held") << std::vector{B::Held, B::Held} << 3
                                    << QStringList{"None of the link cable ports opens."};
        // No echo anywhere: no link cable, and each gadget is probed once.
        QTest::newRow("gadget alone") << std::vector{B::Gadget} << 3
                                      << QStringList{"No link cable found: not even the echo of the poll comes back on %0"};
        QTest::newRow("gadget, gadget") << std::vector{B::Gadget, B::Gadget} << 3
                                        << QStringList{"%0: no echo", "%1: no echo", "No link cable found."};
    }

    void identify() {
        QFETCH(std::vector<Behind>, layout);
        QFETCH(int, exitCode);
        QFETCH(QStringList, said);
        Ports ports(layout);
        QVERIFY(ports.held);

        const Finished run = ports.Run({"identify", "--device", "esc"});

        QVERIFY2(run.ended && run.exitCode == exitCode, qPrintable(Explain(run)));
        for (QString text : said) {
            for (int at = 0; at < int(layout.size()); ++at) {
                text.replace(QStringLiteral("%%1").arg(at), ports.root->Port(at));
            }
            QVERIFY2(run.err.contains(text), qPrintable(text + "\n" + Explain(run)));
        }
        if (exitCode == 0) {
            QVERIFY(run.out.contains("Firmware:       ESC 45A V1.0"));
        }
        // Identified means the one answering port got the identification;
        // every other port got at most its polls.
        for (std::size_t at = 0; at < layout.size(); ++at) {
            const std::vector<std::uint8_t> received = ports.links[at]->cable.Received();
            const bool used = exitCode == 0 && layout[at] == Behind::Device;
            if (used) {
                QVERIFY(ports.links[at]->device.CommandCount(0xD7) > 0);
                continue;
            }
            QVERIFY2(OnlyPolls(received), qPrintable(QStringLiteral("port %1").arg(at)));
            if (layout[at] == Behind::Held) {
                QVERIFY(received.empty());
            } else if (exitCode != 4 || layout[at] == Behind::Gadget) {
                // Asked until the limit while no port answers; once otherwise,
                // and a port without echo once in any case: then it is left
                // alone.
                QVERIFY2(received.size() <= PollsPerPort, qPrintable(QString::number(received.size())));
            }
        }
    }

    // The write goes to the port where the device answers and nowhere else.
    void writeReachesOnlyTheAnsweringPort() {
        Ports ports({Behind::EmptyCable, Behind::Device, Behind::Gadget});
        const Finished run = ports.Run({"write", "--device", "esc", "--firmware", "DemoEsc45A_V1_1"});
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QVERIFY(run.out.contains("Running: ESC 45A V1.1"));
        QVERIFY(!ports.links[1]->device.AcceptedPackets().empty());
        for (const std::size_t at : {std::size_t(0), std::size_t(2)}) {
            const std::vector<std::uint8_t> received = ports.links[at]->cable.Received();
            QVERIFY(OnlyPolls(received));
            QVERIFY(received.size() <= PollsPerPort);
        }
    }

    // --port still chooses one port alone, whatever else is plugged in.
    void givenPortIsTheOnlyOneTouched() {
        Ports ports({Behind::Device, Behind::Device});
        const Finished run = RunCli({"identify", "--device", "esc", "--port", ports.links[1]->Port(), "--catalogue",
                                     RuntimeDirectory()},
                                    ports.root->Environment());
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(Explain(run)));
        QVERIFY(ports.links[0]->cable.Received().empty());
        QVERIFY(!run.err.contains("polled on each"));
    }
};

QTEST_GUILESS_MAIN(TestCliSeveralPorts)
#include "test_several_ports.moc"
