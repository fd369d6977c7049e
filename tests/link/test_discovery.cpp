#include "link/LinkDiscovery.h"
#include "tests/support/PseudoTerminal.h"

#include <QTest>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Generous: only catches a byte that never comes.
constexpr int ArrivalLimitMs = 2000;

SSerInfo Port(const QString& path, std::optional<quint16> vendor, std::optional<quint16> product) {
    SSerInfo port;
    port.path = path;
    port.usbVendorId = vendor;
    port.usbProductId = product;
    return port;
}

SSerInfo CableA(const QString& path) {
    return Port(path, 0x10c4, 0xea60);
}

SSerInfo CableB(const QString& path) {
    return Port(path, 0x10c8, 0xea61);
}

// A source with a rule of its own: the port given on the command line is the
// cable whatever it is.
class TakesEveryPort : public FixedPortSource {
public:
    using FixedPortSource::FixedPortSource;
    bool IsCable(const SSerInfo&) const override { return true; }
};

} // namespace

// One entry per row: its USB identifiers as "10c4:ea60" (empty: none known)
// and its path, where %A and %B stand for the two pseudo-terminals' slave paths.
using EntryTemplates = QList<QPair<QString, QString>>;

class TestDiscovery : public QObject {
    Q_OBJECT

private slots:
    void isLinkCable_data();
    void isLinkCable();

    void init();
    void cleanup();
    void discoverLink_data();
    void discoverLink();
    void discoverLinkTakesTheSourcesCableRule();
    void discoverLinkSkipsCableHeldElsewhere();
    void discoverLinkFailsWhilePortStillOpen();
    void discoverLinkEmptiesPreviousList();

private:
    std::vector<SSerInfo> Entries(const EntryTemplates& templates) const;

    std::unique_ptr<PseudoTerminal> ptyA;
    std::unique_ptr<PseudoTerminal> ptyB;
};

void TestDiscovery::isLinkCable_data() {
    QTest::addColumn<int>("vendor"); // -1: not known
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("isCable");

    QTest::newRow("first pair") << 0x10c4 << 0xea60 << true;
    QTest::newRow("second pair") << 0x10c8 << 0xea61 << true;
    QTest::newRow("other vendor") << 0x0403 << 0x6001 << false;
    QTest::newRow("first vendor, second product") << 0x10c4 << 0xea61 << false;
    QTest::newRow("second vendor, first product") << 0x10c8 << 0xea60 << false;
    QTest::newRow("vendor only") << 0x10c4 << -1 << false;
    QTest::newRow("product only") << -1 << 0xea60 << false;
    QTest::newRow("not on USB") << -1 << -1 << false;
}

void TestDiscovery::isLinkCable() {
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(bool, isCable);
    const auto id = [](int value) { return value < 0 ? std::nullopt : std::optional<quint16>(quint16(value)); };
    const SSerInfo port = Port(QStringLiteral("/dev/ttyUSB0"), id(vendor), id(product));
    QCOMPARE(LinkDiscovery::IsLinkCable(port), isCable);
    QCOMPARE(FixedPortSource().IsCable(port), isCable);
}

void TestDiscovery::init() {
    ptyA = std::make_unique<PseudoTerminal>();
    ptyB = std::make_unique<PseudoTerminal>();
    QVERIFY(ptyA->IsReady());
    QVERIFY(ptyB->IsReady());
}

void TestDiscovery::cleanup() {
    ptyA.reset();
    ptyB.reset();
}

std::vector<SSerInfo> TestDiscovery::Entries(const EntryTemplates& templates) const {
    std::vector<SSerInfo> entries;
    for (const auto& [ids, pathTemplate] : templates) {
        QString path = pathTemplate;
        path.replace(QStringLiteral("%A"), ptyA->SlavePath()).replace(QStringLiteral("%B"), ptyB->SlavePath());
        SSerInfo entry;
        entry.path = path;
        if (!ids.isEmpty()) {
            entry.usbVendorId = ids.section(u':', 0, 0).toUShort(nullptr, 16);
            entry.usbProductId = ids.section(u':', 1, 1).toUShort(nullptr, 16);
        }
        entries.push_back(entry);
    }
    return entries;
}

void TestDiscovery::discoverLink_data() {
    QTest::addColumn<EntryTemplates>("entries");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("openedPty");

    const QString cableA = QStringLiteral("10c4:ea60");
    const QString cableB = QStringLiteral("10c8:ea61");
    const QString other = QStringLiteral("0403:6001");

    QTest::newRow("two cables: the first wins")
        << EntryTemplates{{cableA, "%A"}, {cableB, "%B"}} << true << "A";
    QTest::newRow("two cables, second pair listed first")
        << EntryTemplates{{cableB, "%B"}, {cableA, "%A"}} << true << "B";
    QTest::newRow("other device listed first is not opened")
        << EntryTemplates{{other, "%A"}, {cableB, "%B"}} << true << "B";
    QTest::newRow("missing port skipped")
        << EntryTemplates{{cableA, "/dev/zuda-no-such-port"}, {cableB, "%B"}} << true << "B";
    QTest::newRow("port without a name skipped") << EntryTemplates{{cableA, ""}, {cableB, "%B"}} << true << "B";
    QTest::newRow("pair of two cables' halves skipped")
        << EntryTemplates{{"10c4:ea61", "%A"}, {cableB, "%B"}} << true << "B";
    QTest::newRow("port without USB identifiers skipped")
        << EntryTemplates{{"", "%A"}, {cableA, "%B"}} << true << "B";
    QTest::newRow("no cable") << EntryTemplates{{other, "%A"}, {"", "%B"}} << false << "";
    QTest::newRow("cable that cannot open") << EntryTemplates{{cableA, "/dev/zuda-no-such-port"}} << false << "";
    QTest::newRow("nothing present") << EntryTemplates{} << false << "";
}

void TestDiscovery::discoverLink() {
    QFETCH(EntryTemplates, entries);
    QFETCH(bool, found);
    QFETCH(QString, openedPty);

    FixedPortSource source(Entries(entries));
    CSerialPort port;
    QCOMPARE(LinkDiscovery::DiscoverLink(port, source), found);
    QCOMPARE(port.IsOpen(), found);

    QCOMPARE(port.portList.size(), size_t(entries.size()));
    const std::vector<SSerInfo> expected = Entries(entries);
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(port.portList[i].path, expected[i].path);
        QCOMPARE(port.portList[i].usbVendorId, expected[i].usbVendorId);
        QCOMPARE(port.portList[i].usbProductId, expected[i].usbProductId);
    }

    if (found) {
        // The byte leaves through the pty that was opened and no other.
        const std::uint8_t probe = 0x5A;
        QVERIFY(port.Write(&probe, 1));
        const PseudoTerminal& opened = openedPty == "A" ? *ptyA : *ptyB;
        const PseudoTerminal& untouched = openedPty == "A" ? *ptyB : *ptyA;
        QVERIFY(opened.ReceivedByte(ArrivalLimitMs));
        QVERIFY(!untouched.ReceivedByte(0));
    }
}

void TestDiscovery::discoverLinkTakesTheSourcesCableRule() {
    // A port named by the user has no cable identifiers to show; its source
    // says it is the cable, and discovery opens it.
    TakesEveryPort source({Port(ptyA->SlavePath(), std::nullopt, std::nullopt)});
    CSerialPort port;
    QCOMPARE(LinkDiscovery::DiscoverLinkFrom(port, source, {}), std::optional<QString>(ptyA->SlavePath()));

    const std::uint8_t probe = 0x5A;
    QVERIFY(port.Write(&probe, 1));
    QVERIFY(ptyA->ReceivedByte(ArrivalLimitMs));
}

void TestDiscovery::discoverLinkSkipsCableHeldElsewhere() {
    CSerialPort otherProgram;
    QVERIFY(otherProgram.Open(ptyA->SlavePath()));
    FixedPortSource source(
        {CableA(ptyA->SlavePath()), CableB(ptyB->SlavePath())});
    CSerialPort port;
    QVERIFY(LinkDiscovery::DiscoverLink(port, source));

    const std::uint8_t probe = 0x5A;
    QVERIFY(port.Write(&probe, 1));
    QVERIFY(ptyB->ReceivedByte(ArrivalLimitMs));
    QVERIFY(!ptyA->ReceivedByte(0));
}

void TestDiscovery::discoverLinkFailsWhilePortStillOpen() {
    // A close requested elsewhere has not happened yet: no cable opens, the
    // port keeps its link, the next cycle tries again.
    CSerialPort port;
    QVERIFY(port.Open(ptyA->SlavePath()));
    FixedPortSource source({CableB(ptyB->SlavePath())});
    QVERIFY(!LinkDiscovery::DiscoverLink(port, source));
    QVERIFY(port.IsOpen());

    const std::uint8_t probe = 0x5A;
    QVERIFY(port.Write(&probe, 1));
    QVERIFY(ptyA->ReceivedByte(ArrivalLimitMs));
    QVERIFY(!ptyB->ReceivedByte(0));
}

void TestDiscovery::discoverLinkEmptiesPreviousList() {
    CSerialPort port;
    port.portList.push_back(CableA(ptyA->SlavePath()));
    FixedPortSource source;
    QVERIFY(!LinkDiscovery::DiscoverLink(port, source));
    QVERIFY(port.portList.empty());
    QVERIFY(!port.IsOpen());

    // The source changes while the program runs: the next call sees the cable.
    source.SetEntries({CableA(ptyA->SlavePath())});
    QVERIFY(LinkDiscovery::DiscoverLink(port, source));
    QCOMPARE(port.portList.size(), size_t(1));
}

QTEST_GUILESS_MAIN(TestDiscovery)
#include "test_discovery.moc"
