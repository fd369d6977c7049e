#include "link/LinkDiscovery.h"
#include "link/PortSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A sysfs look-alike in a temporary folder, linked like the real one: class
// entries and `device` links are relative symlinks into devices/.
class FakeSysfs {
public:
    bool IsValid() const { return folder.isValid(); }
    QString Root() const { return folder.path(); }
    QString CanonicalRoot() const { return QFileInfo(folder.path()).canonicalFilePath(); }

    void WriteFile(const QString& relativePath, const QByteArray& content) {
        const QString path = Root() + u'/' + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
    }

    void MakeFolder(const QString& relativePath) { QDir().mkpath(Root() + u'/' + relativePath); }

    void Link(const QString& relativePath, const QString& target) {
        const fs::path link = fs::path(Root().toStdString()) / relativePath.toStdString();
        std::error_code error;
        fs::create_directories(link.parent_path(), error);
        fs::create_directory_symlink(target.toStdString(), link, error);
    }

    // A tty in <ttyFolder>/tty/<name>, listed in class/tty, with a
    // `device` link to deviceTarget (none when empty).
    void AddTty(const QString& name, const QString& ttyFolder, const QString& deviceTarget) {
        const QString classFolder = ttyFolder + QStringLiteral("/tty/") + name;
        MakeFolder(classFolder);
        if (!deviceTarget.isEmpty()) {
            Link(classFolder + QStringLiteral("/device"), deviceTarget);
        }
        Link(QStringLiteral("class/tty/") + name, QStringLiteral("../../") + classFolder);
    }

    void AddUsbDevice(const QString& folder, const QByteArray& vendor, const QByteArray& product,
                      const QByteArray& serial = {}) {
        WriteFile(folder + QStringLiteral("/idVendor"), vendor);
        WriteFile(folder + QStringLiteral("/idProduct"), product);
        if (!serial.isNull()) {
            WriteFile(folder + QStringLiteral("/serial"), serial);
        }
    }

private:
    QTemporaryDir folder;
};

const QString Hub = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1");

// Device node paths are only named, never opened, so the real folder serves.
const QString DevRoot = QStringLiteral("/dev");

} // namespace

class TestSysfsEnumeration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void enumeratesSerialDevices_data();
    void enumeratesSerialDevices();
    void listsInNameOrderAndSkipsVirtualTerminals();
    void appendsToTheGivenList();
    void nodePathIsTakenAsItIs();
    void missingRootGivesNothing();
    void classFolderMissingGivesNothing();
    void attributeThatIsAPipeDoesNotHangTheWalk();
    void deviceLinkToTheRootItselfIsNoPort();
    void laterScansOfOneSourceSeeEveryChange();

private:
    const SSerInfo* Find(const std::vector<SSerInfo>& ports, const QString& name) const;

    FakeSysfs sysfs;
    std::vector<SSerInfo> ports;
};

void TestSysfsEnumeration::initTestCase() {
    QVERIFY(sysfs.IsValid());
    // The root hub has identifiers too; the nearest USB device must win.
    sysfs.AddUsbDevice(Hub, "1d6b\n", "0002\n");

    // The cable: usb-serial port under its interface, identifiers two levels up,
    // written in upper case with stray whitespace.
    sysfs.AddUsbDevice(Hub + QStringLiteral("/1-1"), "10C4\n", " EA60 \n", "0001\n");
    sysfs.WriteFile(Hub + QStringLiteral("/1-1/product"), "CP2102 USB to UART Bridge Controller\n");
    sysfs.AddTty(QStringLiteral("ttyUSB0"), Hub + QStringLiteral("/1-1/1-1:1.0/ttyUSB0"),
                 QStringLiteral("../../../ttyUSB0"));

    // The second cable kind as a CDC device: the `device` link names the interface.
    sysfs.AddUsbDevice(Hub + QStringLiteral("/1-3"), "10c8\n", "ea61\n");
    sysfs.AddTty(QStringLiteral("ttyACM0"), Hub + QStringLiteral("/1-3/1-3:1.0"),
                 QStringLiteral("../../../1-3:1.0"));

    // Another maker's adapter whose serial number spells a cable's identifiers
    // and whose product name would clear the terminal it is printed on.
    sysfs.AddUsbDevice(Hub + QStringLiteral("/1-2"), "0403\n", "6001\n", "vid_10c4&pid_ea60\n");
    sysfs.WriteFile(Hub + QStringLiteral("/1-2/product"), "FT232R\x1b[2J USB\tUART\n");
    sysfs.AddTty(QStringLiteral("ttyUSB1"), Hub + QStringLiteral("/1-2/1-2:1.0/ttyUSB1"),
                 QStringLiteral("../../../ttyUSB1"));

    // A USB device whose identifiers are unreadable: listed, never a cable.
    sysfs.AddUsbDevice(Hub + QStringLiteral("/1-4"), "10c4&pid_ea60\n", "ea60\n");
    sysfs.AddTty(QStringLiteral("ttyUSB2"), Hub + QStringLiteral("/1-4/1-4:1.0/ttyUSB2"),
                 QStringLiteral("../../../ttyUSB2"));

    // A built-in serial port on a platform device, and two virtual terminals.
    sysfs.MakeFolder(QStringLiteral("devices/platform/serial8250"));
    sysfs.AddTty(QStringLiteral("ttyS0"), QStringLiteral("devices/platform/serial8250"),
                 QStringLiteral("../../../serial8250"));
    sysfs.AddTty(QStringLiteral("tty0"), QStringLiteral("devices/virtual"), QString());
    sysfs.AddTty(QStringLiteral("ptmx"), QStringLiteral("devices/virtual"), QString());
    // A `device` link that leads nowhere.
    sysfs.AddTty(QStringLiteral("ttyS1"), QStringLiteral("devices/platform/gone"),
                 QStringLiteral("../../../vanished"));

    SysfsPortSource(sysfs.Root(), DevRoot).EnumeratePorts(ports);
}

const SSerInfo* TestSysfsEnumeration::Find(const std::vector<SSerInfo>& list, const QString& name) const {
    for (const SSerInfo& port : list) {
        if (port.path == DevRoot + u'/' + name) {
            return &port;
        }
    }
    return nullptr;
}

void TestSysfsEnumeration::enumeratesSerialDevices_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("usbDevice"); // under the root; empty: none
    QTest::addColumn<int>("vendor");        // -1: not known
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("productText");
    QTest::addColumn<bool>("isCable");

    QTest::newRow("cable, upper-case identifiers")
        << "ttyUSB0" << Hub + "/1-1" << 0x10c4 << 0xea60 << "0001" << "CP2102 USB to UART Bridge Controller"
        << true;
    QTest::newRow("second cable kind on its interface")
        << "ttyACM0" << Hub + "/1-3" << 0x10c8 << 0xea61 << "" << "" << true;
    QTest::newRow("other maker, serial spelling a cable, control characters in its name")
        << "ttyUSB1" << Hub + "/1-2" << 0x0403 << 0x6001 << "vid_10c4&pid_ea60" << "FT232R[2J USBUART" << false;
    QTest::newRow("unreadable identifiers") << "ttyUSB2" << Hub + "/1-4" << -1 << -1 << "" << "" << false;
    QTest::newRow("platform serial port") << "ttyS0" << "" << -1 << -1 << "" << "" << false;
}

void TestSysfsEnumeration::enumeratesSerialDevices() {
    QFETCH(QString, name);
    QFETCH(QString, usbDevice);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, serial);
    QFETCH(QString, productText);
    QFETCH(bool, isCable);

    const SSerInfo* port = Find(ports, name);
    QVERIFY(port);
    QCOMPARE(port->usbSysfsPath, usbDevice.isEmpty() ? QString() : sysfs.CanonicalRoot() + u'/' + usbDevice);
    QCOMPARE(port->usbVendorId, vendor < 0 ? std::nullopt : std::optional<quint16>(quint16(vendor)));
    QCOMPARE(port->usbProductId, product < 0 ? std::nullopt : std::optional<quint16>(quint16(product)));
    QCOMPARE(port->usbSerial, serial);
    QCOMPARE(port->usbProduct, productText);
    QCOMPARE(LinkDiscovery::IsLinkCable(*port), isCable);
}

void TestSysfsEnumeration::listsInNameOrderAndSkipsVirtualTerminals() {
    QStringList names;
    for (const SSerInfo& port : ports) {
        names << port.path;
    }
    QCOMPARE(names,
             QStringList({"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2"}));
}

void TestSysfsEnumeration::appendsToTheGivenList() {
    std::vector<SSerInfo> list{SSerInfo{QStringLiteral("kept")}};
    SysfsPortSource(sysfs.Root(), DevRoot).EnumeratePorts(list);
    QCOMPARE(list.size(), ports.size() + 1);
    QCOMPARE(list.front().path, QStringLiteral("kept"));
}

void TestSysfsEnumeration::nodePathIsTakenAsItIs() {
    // A "COM" or ")" in the device folder's path is just part of the path.
    std::vector<SSerInfo> list;
    SysfsPortSource(sysfs.Root(), QStringLiteral("/media/COMMON (old)/dev")).EnumeratePorts(list);
    QCOMPARE(list.size(), ports.size());
    QCOMPARE(list.front().path, QStringLiteral("/media/COMMON (old)/dev/ttyACM0"));
}

void TestSysfsEnumeration::missingRootGivesNothing() {
    std::vector<SSerInfo> list{SSerInfo{QStringLiteral("kept")}};
    SysfsPortSource(sysfs.Root() + QStringLiteral("/no-such-folder"), DevRoot).EnumeratePorts(list);
    QCOMPARE(list.size(), size_t(1));
}

void TestSysfsEnumeration::classFolderMissingGivesNothing() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    std::vector<SSerInfo> list;
    SysfsPortSource(empty.path(), DevRoot).EnumeratePorts(list);
    QVERIFY(list.empty());
}

void TestSysfsEnumeration::attributeThatIsAPipeDoesNotHangTheWalk() {
    FakeSysfs tree;
    QVERIFY(tree.IsValid());
    tree.AddUsbDevice(Hub + QStringLiteral("/1-1"), "10c4\n", "ea60\n");
    tree.AddTty(QStringLiteral("ttyUSB0"), Hub + QStringLiteral("/1-1/1-1:1.0/ttyUSB0"),
                QStringLiteral("../../../ttyUSB0"));
    const QByteArray pipe = QFile::encodeName(tree.Root() + u'/' + Hub + QStringLiteral("/1-1/serial"));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);

    auto walk = std::async(std::launch::async, [&tree] {
        std::vector<SSerInfo> list;
        SysfsPortSource(tree.Root(), DevRoot).EnumeratePorts(list);
        return list;
    });
    if (walk.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A writer that comes and goes lets the stuck open through, and the
        // read after it ends at once: the test fails instead of hanging.
        ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK));
        walk.wait();
        QFAIL("the walk waited on a named pipe");
    }
    // The pipe reads as no serial number; the cable is still found.
    const std::vector<SSerInfo> list = walk.get();
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list.front().path, QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(LinkDiscovery::IsLinkCable(list.front()));
    QCOMPARE(list.front().usbSerial, QString());
}

// Found by fuzzing: a `device` link that climbs back to the top of the tree
// gave a port whose device path was the sysfs root itself.
void TestSysfsEnumeration::deviceLinkToTheRootItselfIsNoPort() {
    FakeSysfs tree;
    QVERIFY(tree.IsValid());
    tree.AddTty(QStringLiteral("ttyUSB0"), QStringLiteral("devices/x"), QStringLiteral("../../../.."));
    tree.AddUsbDevice(QStringLiteral("devices/y"), "10c4\n", "ea60\n");
    tree.AddTty(QStringLiteral("ttyUSB1"), QStringLiteral("devices/y/y:1.0"), QStringLiteral("../.."));
    std::vector<SSerInfo> list;
    SysfsPortSource(tree.Root(), DevRoot).EnumeratePorts(list);
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(list[0].path, QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(list[0].usbSysfsPath, tree.CanonicalRoot() + QStringLiteral("/devices/y"));
}

// The program keeps one source for its whole run and scans it five times a
// second while it searches; what a scan remembers of the last one must never
// hide a cable that came, went or was replaced under the same name.
void TestSysfsEnumeration::laterScansOfOneSourceSeeEveryChange() {
    FakeSysfs tree;
    QVERIFY(tree.IsValid());
    tree.MakeFolder(QStringLiteral("devices/platform/serial8250"));
    tree.AddTty(QStringLiteral("ttyS0"), QStringLiteral("devices/platform/serial8250"),
                QStringLiteral("../../../serial8250"));
    tree.AddUsbDevice(Hub + QStringLiteral("/1-1"), "10c4\n", "ea60\n");
    tree.AddUsbDevice(Hub + QStringLiteral("/1-2"), "0403\n", "6001\n");
    const QString cablePath = QStringLiteral("/dev/ttyUSB0 ") + tree.CanonicalRoot() + u'/' + Hub + QStringLiteral("/1-1 10c4");
    const QString otherPath = QStringLiteral("/dev/ttyUSB0 ") + tree.CanonicalRoot() + u'/' + Hub + QStringLiteral("/1-2 403");
    // Each port as "<node> <USB device> <vendor>".
    const auto scan = [source = std::make_shared<SysfsPortSource>(tree.Root(), DevRoot)] {
        std::vector<SSerInfo> list;
        source->EnumeratePorts(list);
        QStringList paths;
        for (const SSerInfo& port : list) {
            paths << (port.usbVendorId ? QStringLiteral("%1 %2 %3").arg(port.path, port.usbSysfsPath).arg(*port.usbVendorId, 0, 16)
                                       : port.path);
        }
        return paths;
    };
    const QString serialPath = QStringLiteral("/dev/ttyS0");

    QCOMPARE(scan(), QStringList{serialPath});
    QCOMPARE(scan(), QStringList{serialPath});

    tree.AddTty(QStringLiteral("ttyUSB0"), Hub + QStringLiteral("/1-1/1-1:1.0/ttyUSB0"),
                QStringLiteral("../../../ttyUSB0"));
    QCOMPARE(scan(), QStringList({serialPath, cablePath}));
    QCOMPARE(scan(), QStringList({serialPath, cablePath}));

    // Unplugged, and another maker's adapter takes the name. Its folders are
    // made first, so that the new entry is likely to get the old entry's inode
    // number, as a file system other than sysfs gives it out again at once.
    tree.MakeFolder(Hub + QStringLiteral("/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0"));
    QVERIFY(QFile::remove(tree.Root() + QStringLiteral("/class/tty/ttyUSB0")));
    tree.AddTty(QStringLiteral("ttyUSB0"), Hub + QStringLiteral("/1-2/1-2:1.0/ttyUSB0"),
                QStringLiteral("../../../ttyUSB0"));
    QCOMPARE(scan(), QStringList({serialPath, otherPath}));

    QVERIFY(QFile::remove(tree.Root() + QStringLiteral("/class/tty/ttyUSB0")));
    QCOMPARE(scan(), QStringList{serialPath});
}

QTEST_GUILESS_MAIN(TestSysfsEnumeration)
#include "test_sysfs_enumeration.moc"
