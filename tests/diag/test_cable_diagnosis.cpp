// The cable diagnosis against fake machines: each way a plugged-in cable can
// stay unusable gives its cause and its fix.
#include "tests/support/PseudoTerminal.h"
#include "diag/CableDiagnosis.h"
#include "tests/support/FakeMachine.h"
#include "diag/FindingText.h"
#include "link/PortHolders.h"

#include <QJsonObject>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Joins every finding into the one text FindingsAsText builds, so a failing check can print the
// whole diagnosis through qPrintable.
QString Text(const CableDiagnosis& diagnosis) {
    return FindingsAsText(diagnosis.findings);
}

// Returns the value of the first fact with the given name, or an empty QString when the finding
// has none, so a comparison against an expected value fails cleanly instead of indexing past the
// end.
QString FactValue(const Finding& finding, const QString& name) {
    for (const Fact& fact : finding.facts) {
        if (fact.name == name) {
            return fact.value;
        }
    }
    return {};
}

// Holds a port open with an exclusive lock, as another program would.
class PortHold {
public:
    // O_NOCTTY keeps the test process from taking the tty as its controlling terminal, and
    // O_NONBLOCK keeps the open from waiting on a pseudo-terminal slave; O_CLOEXEC keeps the
    // descriptor out of any child process.
    explicit PortHold(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
        // True only when the open succeeded and the exclusive lock was taken at once; LOCK_NB
        // makes a lock already held elsewhere fail instead of blocking, and callers check this
        // before diagnosing so a failed hold is not mistaken for a diagnosis result.
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    // Closing the descriptor drops the flock too, so the port stays held exactly as long as the
    // PortHold object, which in the tests is the rest of the test function.
    ~PortHold() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    bool locked = false;

private:
    // Negative when the open failed; the destructor then has nothing to close.
    int fd;
};

} // namespace

class TestCableDiagnosis : public QObject {
    Q_OBJECT

private slots:
    // A fake machine with no cable added still has a plain serial port, and the finding lists it
    // by its path under the fake root, not under the real /dev.
    void noCableListsThePortsThere() {
        FakeMachine machine;
        const CableDiagnosis diagnosis = DiagnoseCable(SystemRoots::Under(machine.Root()));
        QCOMPARE(diagnosis.verdict, CableVerdict::Missing);
        QCOMPARE(diagnosis.findings.size(), 1);
        QCOMPARE(diagnosis.findings[0].topic, QStringLiteral("cable"));
        QVERIFY2(Text(diagnosis).contains("No USB device with the link cable's identifiers"),
                 qPrintable(Text(diagnosis)));
        QCOMPARE(FactValue(diagnosis.findings[0], "serial port"), machine.Path("dev/ttyS0"));
        QVERIFY(!diagnosis.findings[0].fix.isEmpty());
    }

    // Another USB-serial bridge is no cable, whatever its driver made.
    void otherUsbSerialDeviceIsNoCable() {
        FakeMachine machine;
        // These ids are not the cable's, so even with a serial driver bound and its port made, the
        // verdict stays Missing.
        machine.AddCable("0403", "6001");
        machine.BindDriver("ftdi_sio");
        const CableDiagnosis diagnosis = DiagnoseCable(SystemRoots::Under(machine.Root()));
        QCOMPARE(diagnosis.verdict, CableVerdict::Missing);
    }

    // The USB device is there, no serial port: which driver holds the
    // interface decides the cause and the fix.
    void noSerialDriverBound_data() {
        // Each row gives the driver bound to the cable's interface (empty for none), whether a
        // process holding the USB node is put in a faked process table, and words the cause and
        // the fix must contain.
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("brailleHolder");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("fix");
        QTest::newRow("no driver at all") << QString() << false << "no serial driver is bound"
                                          << "sudo modprobe cp210x";
        // With "usbfs" bound, the cause names the braille service only because the faked process
        // table shows a process holding the device node.
        QTest::newRow("the braille service claimed it from user space")
            << "usbfs" << true << "braille-display service (brltty)"
            << "sudo apt remove brltty";
        QTest::newRow("another kernel driver") << "some_driver" << false << "the driver \"some_driver\" holds"
                                               << "sudo modprobe cp210x";
    }

    void noSerialDriverBound() {
        QFETCH(QString, driver);
        QFETCH(bool, brailleHolder);
        QFETCH(QString, cause);
        QFETCH(QString, fix);
        FakeMachine machine;
        // /dev/null stands in for the cable's USB device node: its numbers
        // are the device's `dev` attribute.
        struct stat null {};
        // The stat must succeed; otherwise major and minor below would read the zeroed st_rdev.
        QCOMPARE(::stat("/dev/null", &null), 0);
        // The third argument is the "major:minor" text built from the node's st_rdev, the same
        // form as a device's dev attribute.
        machine.AddCable("10c8", "ea61",
                         QByteArray::number(major(null.st_rdev)) + ':' +
                             QByteArray::number(minor(null.st_rdev)));
        if (!driver.isEmpty()) {
            machine.BindDriver(driver);
        }
        if (brailleHolder) {
            // The faked process has /dev/null open, the very node whose numbers were given to the
            // fake USB device, which is how the diagnosis ties that process to the cable.
            machine.FakeProcessTable();
            machine.AddProcess(612, "brltty", "/usr/bin/brltty -B", "/dev/null");
        }
        const CableDiagnosis diagnosis = DiagnoseCable(SystemRoots::Under(machine.Root()));
        QCOMPARE(diagnosis.verdict, CableVerdict::PortUnusable);
        QCOMPARE(diagnosis.findings.size(), 1);
        const Finding& finding = diagnosis.findings[0];
        QCOMPARE(finding.kind, Finding::Kind::Problem);
        QCOMPARE(finding.topic, QStringLiteral("driver"));
        QVERIFY2(finding.cause.contains(cause), qPrintable(finding.cause));
        QVERIFY2(finding.fix.contains(fix), qPrintable(finding.fix));
        // The device path, product and serial are facts of the fake cable that were not passed
        // here; only the ids come from this test.
        QCOMPARE(FactValue(finding, "USB device"), QStringLiteral("1-1.2"));
        QCOMPARE(FactValue(finding, "USB ids"), QStringLiteral("10c8:ea61"));
        QCOMPARE(FactValue(finding, "product"), QStringLiteral("USB Link Cable"));
        QCOMPARE(FactValue(finding, "serial"), QStringLiteral("0001"));
        if (brailleHolder) {
            // Only the row with a holder process gets a "claimed by" fact, written as "pid
            // <number>: <command line>".
            QCOMPARE(FactValue(finding, "claimed by"), QStringLiteral("pid 612: /usr/bin/brltty -B"));
        }
    }

    void healthyCableOpens() {
        // The pseudo-terminal gives a tty that really opens and takes serial settings without
        // hardware; the diagnosis reports it under the fake root's dev/ttyUSB0 name, not the
        // slave's own path.
        PseudoTerminal port;
        QVERIFY(port.IsReady());
        FakeMachine machine;
        machine.AddCable();
        machine.BindDriver("cp210x");
        machine.AddTty(port.SlavePath());
        const CableDiagnosis diagnosis = DiagnoseCable(SystemRoots::Under(machine.Root()));
        QCOMPARE(diagnosis.verdict, CableVerdict::Usable);
        QCOMPARE(diagnosis.portPath, machine.Path("dev/ttyUSB0"));
        QCOMPARE(diagnosis.findings[0].kind, Finding::Kind::Good);
        // A usable cable still yields a first finding, of kind Good, whose cause states the serial
        // settings the port opened with.
        QVERIFY(diagnosis.findings[0].cause.contains("opens at 19200 baud 8N1"));
    }

    // The port held by this process: found through the real process table,
    // by the open descriptor and by the lock.
    void portHeldByAnotherProcess() {
        PseudoTerminal port;
        FakeMachine machine;
        machine.AddCable();
        machine.BindDriver("cp210x");
        machine.AddTty(port.SlavePath());
        // No process table is faked here, so the holder must be found in the real one: this test
        // process, which holds the descriptor and the lock.
        PortHold hold(port.SlavePath());
        QVERIFY(hold.locked);
        const CableDiagnosis diagnosis = DiagnoseCable(SystemRoots::Under(machine.Root()));
        QCOMPARE(diagnosis.verdict, CableVerdict::PortUnusable);
        const Finding& finding = diagnosis.findings[0];
        QCOMPARE(finding.topic, QStringLiteral("in-use"));
        QVERIFY(finding.cause.contains("Another program holds"));
        const QString holder = FactValue(finding, "held by");
        // The holder fact begins with this process's own pid, and the fix below offers to kill
        // that same pid.
        QVERIFY2(holder.startsWith(QStringLiteral("pid %1: ").arg(::getpid())), qPrintable(Text(diagnosis)));
        QVERIFY2(holder.contains("holds a lock"), qPrintable(holder));
        QVERIFY(finding.fix.contains(QStringLiteral("kill %1").arg(::getpid())));
    }

    // The modem-probing service as the holder is named, with its own fix.
    void modemServiceHoldsThePort() {
        PseudoTerminal port;
        FakeMachine machine;
        machine.AddCable();
        machine.BindDriver("cp210x");
        machine.AddTty(port.SlavePath());
        // With the process table faked, the holder is looked up there, so pid 733 is reported even
        // though the lock is really taken by this test process.
        machine.FakeProcessTable();
        machine.AddProcess(733, "ModemManager", "/usr/sbin/ModemManager", port.SlavePath());
        // The lock is still taken so that opening the port fails as in use and the holder lookup
        // runs at all.
        PortHold hold(port.SlavePath());
        QVERIFY(hold.locked);
        const CableDiagnosis diagnosis = DiagnoseCable(SystemRoots::Under(machine.Root()));
        const Finding& finding = diagnosis.findings[0];
        QCOMPARE(FactValue(finding, "held by"), QStringLiteral("pid 733: /usr/sbin/ModemManager"));
        QVERIFY(finding.cause.contains("modem-probing service (ModemManager)"));
        QVERIFY(finding.fix.contains("sudo systemctl stop ModemManager"));
    }

    // A holder is found by the device's numbers, under whatever name it
    // opened the port: here a name the diagnosis never looks at.
    void holderFoundByDeviceNumberNotByName() {
        PseudoTerminal port;
        FakeMachine machine;
        // A symlink under the fake root, at a name the diagnosis does not scan, through which the
        // faked process opens the pseudo-terminal.
        const QString otherName = machine.Path("elsewhere");
        QVERIFY(QFile::link(port.SlavePath(), otherName));
        machine.FakeProcessTable();
        machine.AddProcess(901, "minicom", "minicom -D /elsewhere", otherName);
        // Given the fake proc directory and the pseudo-terminal's real path, exactly one holder
        // must match; the names differ, so only a match on device numbers can find pid 901.
        const std::vector<PortHolder> holders = FindPortHolders(machine.Path("proc"), port.SlavePath());
        QCOMPARE(holders.size(), std::size_t{1});
        QCOMPARE(holders[0].pid, 901L);
        QCOMPARE(holders[0].name, QStringLiteral("minicom"));
    }

    void deviceNodeMissing() {
        FakeMachine machine;
        machine.AddCable();
        machine.BindDriver("cp210x");
        // An empty path gives a tty entry with no device node behind it: the verdict is
        // PortUnusable and the finding's topic is "port".
        machine.AddTty(QString());
        const CableDiagnosis diagnosis = DiagnoseCable(SystemRoots::Under(machine.Root()));
        QCOMPARE(diagnosis.verdict, CableVerdict::PortUnusable);
        QCOMPARE(diagnosis.findings[0].topic, QStringLiteral("port"));
        QVERIFY(diagnosis.findings[0].fix.contains("device node is missing"));
    }

    // Findings as JSON keep every field, facts in order.
    void findingsAsJson() {
        // Fields in aggregate order: kind, topic, cause, fix, then the facts as name and value
        // pairs.
        const Finding finding{
            Finding::Kind::Problem, "permission", "cause", "fix", {{"port", "/dev/x"}, {"mode", "crw"}}};
        const QJsonArray json = FindingsAsJson({finding});
        QCOMPARE(json.size(), 1);
        const QJsonObject object = json[0].toObject();
        QCOMPARE(object["kind"].toString(), QStringLiteral("problem"));
        QCOMPARE(object["topic"].toString(), QStringLiteral("permission"));
        QCOMPARE(object["fix"].toString(), QStringLiteral("fix"));
        // The second fact's value being "crw" shows the facts stay an ordered array of objects
        // rather than one object keyed by name.
        QCOMPARE(object["facts"].toArray()[1].toObject()["value"].toString(), QStringLiteral("crw"));
    }
};

// Runs the test object under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestCableDiagnosis)
#include "test_cable_diagnosis.moc"
