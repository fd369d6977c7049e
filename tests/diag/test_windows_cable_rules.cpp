// The rules that tell, from Windows' device nodes for the cable and the
// outcome of opening its port, why it cannot be used and the fix. Wine lists
// no COM ports, so the nodes are written here as Windows reports them.
#include "diag/FindingText.h"
#include "diag/WindowsCableRules.h"

#include <QMap>
#include <QTest>

using Nodes = std::vector<CableNode>;
using Outcomes = QMap<QString, LinkErrorKind>;
// Registering the node vector and the name-to-outcome map with the metatype system lets them be
// QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Nodes)
Q_DECLARE_METATYPE(Outcomes)

namespace {

// Device Manager problem codes used by the rows below; which class each one falls into is checked
// in problemCodes.
constexpr unsigned long DriversNotInstalled = 28;
constexpr unsigned long DriverFailedLoad = 39;
constexpr unsigned long DeviceDisabled = 22;
constexpr unsigned long Phantom = 45;

// A cable plugged in now, with the COM name its driver gave it.
CableNode Cable(const wchar_t* instanceId, const wchar_t* port, const wchar_t* service = L"silabser") {
    // A present, started node with a COM port name and a service, "silabser" by default; the
    // description carries the port name in parentheses.
    CableNode node;
    node.instanceId = instanceId;
    node.description = std::wstring(L"USB to UART Bridge (") + port + L")";
    node.service = service;
    node.portName = port;
    node.present = true;
    node.started = true;
    return node;
}

// A cable plugged in without a port: a problem code, and the driver, if any.
CableNode Troubled(const wchar_t* instanceId, unsigned long problem, const wchar_t* service = L"") {
    // A present node with a problem code and no port name; an empty service stands for no driver
    // installed, while any other service names the driver that is there.
    CableNode node;
    node.instanceId = instanceId;
    node.description = L"USB Link Cable";
    node.service = service;
    node.present = true;
    node.problem = problem;
    return node;
}

// A cable Windows remembers from before, under the COM name it had.
CableNode Remembered(const wchar_t* instanceId, const wchar_t* port) {
    // Built from Cable so it keeps the COM name and the service, then marked absent and not
    // started, the way Windows keeps a node for a device that was plugged in before.
    CableNode node = Cable(instanceId, port);
    node.present = false;
    node.started = false;
    return node;
}

// CableA and CableB have the same ids and differ only in serial; OtherKindOfCable has other ids
// that the rules also accept as a cable; Gadget's ids are not accepted at all.
const wchar_t* const CableA = L"USB\\VID_10C4&PID_EA60\\0001";
const wchar_t* const CableB = L"USB\\VID_10C4&PID_EA60\\0002";
const wchar_t* const OtherKindOfCable = L"USB\\VID_10C8&PID_EA61\\0003";
const wchar_t* const Gadget = L"USB\\VID_0403&PID_6001\\A10KZ";

// Topics in finding order; tests compare the whole list, so both the count and the order of
// findings matter.
QStringList Topics(const CableDiagnosis& diagnosis) {
    QStringList topics;
    for (const Finding& finding : diagnosis.findings) {
        topics << finding.topic;
    }
    return topics;
}

} // namespace

class TestWindowsCableRules : public QObject {
    Q_OBJECT

private slots:
    // Only the device part of an instance id names the cable, in any case;
    // the serial number is the last part unless Windows made that up.
    void instanceIds_data() {
        // Each row gives an instance id, the ids expected as lower-case "vendor:product" hex
        // (empty when the id names no cable), and the serial expected (empty when there is none).
        QTest::addColumn<QString>("instanceId");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("serial");
        QTest::newRow("first cable") << "USB\\VID_10C4&PID_EA60\\0001"
                                     << "10c4:ea60"
                                     << "0001";
        QTest::newRow("second cable, lower case") << "USB\\vid_10c8&pid_ea61\\AB12"
                                                  << "10c8:ea61"
                                                  << "AB12";
        // The MI_ part after the pair still matches; in this row and the next, the last part
        // contains '&' and the expected serial is empty.
        QTest::newRow("interface of a composite device") << "USB\\VID_10C4&PID_EA60&MI_00\\6&2A1B3C&0&0000"
                                                         << "10c4:ea60"
                                                         << "";
        QTest::newRow("no serial number: made-up instance") << "USB\\VID_10C4&PID_EA60\\5&1F2E3D4C&0&2"
                                                            << "10c4:ea60"
                                                            << "";
        // The product id must match exactly, so a five-digit one names no cable, yet its last part
        // is still read as the serial.
        QTest::newRow("a longer product id") << "USB\\VID_10C4&PID_EA600\\1"
                                             << ""
                                             << "1";
        QTest::newRow("another device") << "USB\\VID_0403&PID_6001\\A10KZ"
                                        << ""
                                        << "A10KZ";
        // The pair counts only in the device part; here it sits in the last part, and because that
        // part contains '&' it gives no serial either.
        QTest::newRow("the pair in the instance part") << "USB\\ROOT_HUB30\\VID_10C4&PID_EA60"
                                                       << ""
                                                       << "";
        // With no backslash there is no device part, so this gives neither ids nor a serial.
        QTest::newRow("no device part") << "VID_10C4&PID_EA60"
                                        << ""
                                        << "";
    }

    void instanceIds() {
        QFETCH(QString, instanceId);
        QFETCH(QString, ids);
        QFETCH(QString, serial);
        const std::optional<LinkDiscovery::UsbIds> found = WindowsCableRules::CableIdsOfInstance(instanceId);
        // Both numbers are printed as four lower-case hex digits padded with zeros, e.g. vendor
        // 0x10c4 becomes "10c4", so they compare with the rows; the result is an empty string when
        // no ids were found.
        const QString spelled = found ? QStringLiteral("%1:%2")
                                            .arg(found->vendor, 4, 16, QLatin1Char('0'))
                                            .arg(found->product, 4, 16, QLatin1Char('0'))
                                      : QString();
        QCOMPARE(spelled, ids);
        QCOMPARE(WindowsCableRules::SerialOfInstance(instanceId), serial);
    }

    // Device Manager's codes in the user's terms: no driver, a driver that
    // fails, a disabled device, anything else.
    void problemCodes_data() {
        QTest::addColumn<unsigned long>("code");
        QTest::addColumn<WindowsCableRules::Problem>("problem");
        QTest::addColumn<QString>("text");
        using P = WindowsCableRules::Problem;
        // Code 0 maps to None and code 45 to Other, and both texts are just "code N"; every other
        // row adds a description after a comma.
        QTest::newRow("none") << 0ul << P::None << "code 0";
        QTest::newRow("not configured") << 1ul << P::NoDriver << "code 1, the device is not configured";
        QTest::newRow("reinstall") << 18ul << P::NoDriver << "code 18, the drivers must be installed again";
        QTest::newRow("drivers not installed")
            << DriversNotInstalled << P::NoDriver << "code 28, the drivers for this device are not installed";
        QTest::newRow("cannot start") << 10ul << P::DriverFails << "code 10, the device cannot start";
        QTest::newRow("cannot load drivers")
            << 31ul << P::DriverFails << "code 31, Windows cannot load the drivers required";
        QTest::newRow("driver damaged")
            << DriverFailedLoad << P::DriverFails << "code 39, the driver may be damaged or missing";
        QTest::newRow("stopped after problems")
            << 43ul << P::DriverFails << "code 43, Windows stopped the device after it reported problems";
        QTest::newRow("unsigned driver")
            << 52ul << P::DriverFails << "code 52, Windows cannot verify the driver's digital signature";
        QTest::newRow("disabled") << DeviceDisabled << P::Disabled << "code 22, the device is disabled";
        QTest::newRow("not connected") << Phantom << P::Other << "code 45";
    }

    void problemCodes() {
        QFETCH(unsigned long, code);
        QFETCH(WindowsCableRules::Problem, problem);
        QFETCH(QString, text);
        QCOMPARE(WindowsCableRules::Classify(code), problem);
        QCOMPARE(WindowsCableRules::ProblemText(code), text);
    }

    // Each machine: what the findings are about, the verdict, the port that
    // works, which ports were opened, and words the cause and the fix of the
    // first finding must hold.
    void diagnosis_data() {
        QTest::addColumn<Nodes>("nodes");
        QTest::addColumn<Outcomes>("outcomes");
        // The verdict column and the two lists of words hold only for the first finding; "port" is
        // the portPath expected, empty unless the verdict is Usable.
        QTest::addColumn<CableVerdict>("verdict");
        QTest::addColumn<QStringList>("topics");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("causeWords");
        QTest::addColumn<QStringList>("fixWords");
        // An empty map, so every port the diagnosis asks about opens without error.
        const Outcomes none;

        // A present device that is not a cable gives Missing, and its port COM4 is never opened.
        QTest::newRow("no cable: the ports there are listed")
            << Nodes{Cable(Gadget, L"COM4", L"FTDIBUS")} << none << CableVerdict::Missing
            << QStringList{"cable"} << "" << QStringList{}
            << QStringList{"No USB device with the link cable's identifiers"}
            << QStringList{"Plug the cable in", "Device Manager"};
        // A cable that is only remembered also gives Missing, but the cause names the COM name
        // Windows gave it before.
        QTest::newRow("no cable, one remembered as COM3")
            << Nodes{Remembered(CableA, L"COM3")} << none << CableVerdict::Missing << QStringList{"cable"}
            << "" << QStringList{} << QStringList{"Windows knew it before as COM3."}
            << QStringList{"Plug the cable in"};
        // The fix quotes the cable's ids in the same spelling as its instance id; with no port
        // name nothing is opened.
        QTest::newRow("listed without a driver (code 28)")
            << Nodes{Troubled(CableA, DriversNotInstalled)} << none << CableVerdict::PortUnusable
            << QStringList{"driver"} << "" << QStringList{}
            << QStringList{"no driver is installed", "code 28, the drivers for this device are not installed",
                           "no COM port"}
            << QStringList{"virtual COM port (VCP) driver", "chip's maker", "VID_10C4&PID_EA60",
                           "plug it in again"};
        QTest::newRow("a driver that does not load (code 39)")
            << Nodes{Troubled(CableA, DriverFailedLoad, L"silabser")} << none << CableVerdict::PortUnusable
            << QStringList{"driver"} << "" << QStringList{}
            << QStringList{"a driver is installed", "does not work", "code 39"}
            << QStringList{"newest", "over the one there"};
        QTest::newRow("disabled (code 22)")
            << Nodes{Troubled(CableA, DeviceDisabled, L"silabser")} << none << CableVerdict::PortUnusable
            << QStringList{"disabled"} << "" << QStringList{} << QStringList{"disabled in Device Manager"}
            << QStringList{"Enable device"};
        QTest::newRow("another problem (code 45)")
            << Nodes{Troubled(CableA, Phantom, L"silabser")} << none << CableVerdict::PortUnusable
            << QStringList{"driver"} << "" << QStringList{} << QStringList{"code 45"}
            << QStringList{"another USB socket"};
        // Problem code 0 with a driver bound and no port name still counts as a driver problem,
        // and the cause names that driver.
        QTest::newRow("a driver that makes no port")
            << Nodes{Troubled(CableA, 0, L"WinUSB")} << none << CableVerdict::PortUnusable
            << QStringList{"driver"} << "" << QStringList{} << QStringList{"with the driver \"WinUSB\""}
            << QStringList{"in its place"};
        // The in-use outcome from opening COM3 makes the cause name that port and the error text
        // the open gave.
        QTest::newRow("held by another program")
            << Nodes{Cable(CableA, L"COM3")} << Outcomes{{"COM3", LinkErrorKind::InUse}}
            << CableVerdict::PortUnusable << QStringList{"in-use"} << "" << QStringList{"COM3"}
            << QStringList{"Another program holds the cable's port COM3", "access denied"}
            << QStringList{"Close the program that holds it"};
        QTest::newRow("listed, but the port is not there")
            << Nodes{Cable(CableA, L"COM3")} << Outcomes{{"COM3", LinkErrorKind::NotFound}}
            << CableVerdict::PortUnusable << QStringList{"port"} << "" << QStringList{"COM3"}
            << QStringList{"no port of that name opens"} << QStringList{"plug it in again"};
        // Only the cable's COM3 is opened; the other device's COM4 is never tried.
        QTest::newRow("works") << Nodes{Cable(CableA, L"COM3"), Cable(Gadget, L"COM4", L"FTDIBUS")} << none
                               << CableVerdict::Usable << QStringList{"cable"} << "COM3"
                               << QStringList{"COM3"} << QStringList{"COM3 opens at 19200 baud 8N1"}
                               << QStringList{};
        // The remembered CableB has the same ids as the present CableA, so its old name COM3 adds
        // a "com-name" note after the "cable" finding.
        QTest::newRow("works under another COM name than before")
            << Nodes{Remembered(CableB, L"COM3"), Cable(CableA, L"COM5")} << none << CableVerdict::Usable
            << QStringList{"cable", "com-name"} << "COM5" << QStringList{"COM5"} << QStringList{"COM5 opens"}
            << QStringList{};
        // A remembered node whose ids differ from the present cable's gives no "com-name" note.
        QTest::newRow("a remembered cable of another kind is no earlier name")
            << Nodes{Remembered(OtherKindOfCable, L"COM3"), Cable(CableA, L"COM5")} << none
            << CableVerdict::Usable << QStringList{"cable"} << "COM5" << QStringList{"COM5"} << QStringList{}
            << QStringList{};
        // The troubled cable comes first in the node list and its "driver" finding comes first,
        // yet the verdict is Usable because the second cable opens; the cause and fix words check
        // that driver finding.
        QTest::newRow("two cables: one without a driver, one that works")
            << Nodes{Troubled(CableB, DriversNotInstalled), Cable(CableA, L"COM5")} << none
            << CableVerdict::Usable << QStringList{"driver", "cable"} << "COM5" << QStringList{"COM5"}
            << QStringList{"no driver is installed"} << QStringList{"VCP"};
    }

    void diagnosis() {
        QFETCH(Nodes, nodes);
        QFETCH(Outcomes, outcomes);
        QFETCH(CableVerdict, verdict);
        QFETCH(QStringList, topics);
        QFETCH(QString, port);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, causeWords);
        QFETCH(QStringList, fixWords);
        QStringList asked;
        // Records every COM name the diagnosis tries to open, in order, and returns that name's
        // outcome from the row, or no error when the name is not in the map.
        const auto open = [&](const QString& comName) {
            asked << comName;
            return LinkError::Of(outcomes.value(comName, LinkErrorKind::None));
        };
        // COM1 and COM4 are passed as the machine's serial ports, apart from the nodes; when the
        // verdict is Missing they come back as "serial port" facts in this order.
        const CableDiagnosis diagnosis = WindowsCableRules::Diagnose(nodes, {"COM1", "COM4"}, open);
        const QString text = FindingsAsText(diagnosis.findings);
        QCOMPARE(diagnosis.verdict, verdict);
        QVERIFY2(Topics(diagnosis) == topics, qPrintable(text));
        QCOMPARE(diagnosis.portPath, port);
        // Only a plugged-in cable's port with no problem is ever opened.
        QCOMPARE(asked, opened);
        // The cause and fix words are looked for only in the first finding, whatever the findings
        // after it say.
        for (const QString& words : causeWords) {
            QVERIFY2(diagnosis.findings[0].cause.contains(words), qPrintable(text));
        }
        for (const QString& words : fixWords) {
            QVERIFY2(diagnosis.findings[0].fix.contains(words), qPrintable(text));
        }
        // With no cable, the ports that are there.
        if (verdict == CableVerdict::Missing) {
            // Collected in fact order, so the comparison checks both the ports listed and their
            // order.
            QStringList serialPorts;
            for (const Fact& fact : diagnosis.findings[0].facts) {
                if (fact.name == QStringLiteral("serial port")) {
                    serialPorts << fact.value;
                }
            }
            QCOMPARE(serialPorts, (QStringList{"COM1", "COM4"}));
        }
    }

    // The cable under a new COM name: the note says both names and what a
    // script that names the old one must do.
    void anotherComNameIsNamed() {
        // CableA is remembered under COM5, the same name it has now; the note must still name COM3
        // from CableB, so a remembered entry under the current name does not count as an earlier
        // one.
        const CableDiagnosis diagnosis = WindowsCableRules::Diagnose(
            {Remembered(CableB, L"COM3"), Remembered(CableA, L"COM5"), Cable(CableA, L"COM5")}, {},
            [](const QString&) { return LinkError{}; });
        QCOMPARE(Topics(diagnosis), (QStringList{"cable", "com-name"}));
        // The note is the second finding, after the "cable" finding of the working port, and is of
        // kind Note rather than Problem.
        const Finding& note = diagnosis.findings[1];
        QCOMPARE(note.kind, Finding::Kind::Note);
        QCOMPARE(note.cause,
                 QStringLiteral("The cable is COM5 now; Windows knew a cable of its kind as COM3 before "
                                "(another USB socket, or another cable)."));
        // The fix gives the new name both in words and as a --port option.
        QVERIFY2(note.fix.contains("names COM3 must name COM5 now") && note.fix.contains("--port COM5"),
                 qPrintable(note.fix));
    }

    // The window's look: a plugged-in cable is a device, with its port when
    // it has a working one, else the hint's cause and fix.
    void presentDevicesAndTheHint_data() {
        QTest::addColumn<Nodes>("nodes");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QString>("hint");
        // Each row gives the nodes, how many devices come out, every working port across them in
        // order, and the hint text (empty when no hint is expected).
        QTest::newRow("nothing plugged in")
            << Nodes{Remembered(CableA, L"COM3"), Cable(Gadget, L"COM4")} << 0 << QStringList{} << "";
        QTest::newRow("a cable that works")
            << Nodes{Cable(CableA, L"COM3")} << 1 << QStringList{"COM3"} << "";
        QTest::newRow("no driver")
            << Nodes{Troubled(CableA, DriversNotInstalled)} << 1 << QStringList{}
            << "Windows has no driver for the cable: install the driver of its USB-to-UART bridge";
        QTest::newRow("a driver that fails")
            << Nodes{Troubled(CableA, DriverFailedLoad, L"silabser")} << 1 << QStringList{}
            << "The cable's driver does not work (code 39, the driver may be damaged or missing): install "
               "its USB-to-UART bridge's driver again";
        QTest::newRow("disabled") << Nodes{Troubled(CableA, DeviceDisabled, L"silabser")} << 1
                                  << QStringList{} << "The cable is disabled: enable it in Device Manager";
        // One working cable does not hide the other's problem: both are devices, only COM3 is a
        // port, and the hint comes from the cable without a driver.
        QTest::newRow("one that works and one without a driver")
            << Nodes{Cable(CableA, L"COM3"), Troubled(CableB, DriversNotInstalled)} << 2
            << QStringList{"COM3"}
            << "Windows has no driver for the cable: install the driver of its USB-to-UART bridge";
    }

    void presentDevicesAndTheHint() {
        QFETCH(Nodes, nodes);
        QFETCH(int, devices);
        QFETCH(QStringList, ports);
        QFETCH(QString, hint);
        // Present cable nodes become UsbCableDevice values, which CableProblemHint then reads
        // alone, without the nodes.
        const std::vector<UsbCableDevice> found = WindowsCableRules::PresentDevices(nodes);
        QCOMPARE(static_cast<int>(found.size()), devices);
        QStringList all;
        for (const UsbCableDevice& device : found) {
            // Every row's cables have the same vendor id, reported in lower-case hex like the
            // instanceIds rows.
            QCOMPARE(device.vendorId, QStringLiteral("10c4"));
            // A troubled device contributes no ports, so the ports list holds only those of
            // working cables, in device order.
            all += device.Ttys();
        }
        QCOMPARE(all, ports);
        QCOMPARE(CableProblemHint(found), hint);
    }
};

// Runs the test object under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestWindowsCableRules)
#include "test_windows_cable_rules.moc"
