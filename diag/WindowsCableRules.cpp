/*
 * Turns the device nodes Windows keeps for the link cable, and the outcome of opening each present
 * node's COM port, into findings and a verdict. Diagnose splits the cable nodes into present and
 * remembered ones. With no present node, Missing yields the only finding. Otherwise each present
 * node gets Unusable when it has no usable port, or PortFinding after its port is tried through
 * the PortOpener, and RenamedFrom adds a note when remembered nodes of the same identifier pair
 * had other COM names. PresentDevices maps the same nodes to UsbCableDevice records, putting
 * HintFor's short text into the interface's problem; Classify and ProblemText give every branch a
 * problem code's meaning and wording.
 */
#include "diag/WindowsCableRules.h"

#include <QCoreApplication>
#include <QStringView>

namespace WindowsCableRules {

namespace {

// The configuration manager's problem codes these rules tell apart, as
// Device Manager numbers them.
constexpr unsigned long NotConfigured = 1;
constexpr unsigned long FailedStart = 10;
constexpr unsigned long Reinstall = 18;
constexpr unsigned long Disabled = 22;
constexpr unsigned long FailedInstall = 28;
constexpr unsigned long FailedAdd = 31;
constexpr unsigned long FailedDriverEntry = 37;
constexpr unsigned long DriverFailedLoad = 39;
constexpr unsigned long FailedPostStart = 43;
constexpr unsigned long UnsignedDriver = 52;

// Both identifiers are written with exactly four digits, the width instance ids and sysfs give
// them.
constexpr qsizetype IdDigits = 4;

// Zero-pads to four lower-case hexadecimal digits: 0x1 gives "0001", 0x10c4 gives "10c4".
// PresentDevices uses this lower-case form as it stands.
QString Hex4(quint16 value) {
    constexpr int Hexadecimal = 16;
    return QStringLiteral("%1").arg(value, static_cast<int>(IdDigits), Hexadecimal, QLatin1Char('0'));
}

// "VID_10C4&PID_EA60", as instance ids spell a pair.
QString Spelled(const LinkDiscovery::UsbIds& ids) {
    // The whole text is upper-cased after formatting, so Hex4's lower-case digits match the
    // upper-cased device part that CableIdsOfInstance compares against.
    return QStringLiteral("VID_%1&PID_%2").arg(Hex4(ids.vendor), Hex4(ids.product)).toUpper();
}

QString Text(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// Messages prefer the node's description and fall back to the instance id when Windows gave none.
QString NodeName(const CableNode& node) {
    return node.description.empty() ? Text(node.instanceId) : Text(node.description);
}

QList<Fact> NodeFacts(const CableNode& node) {
    // The facts always start with the instance id and always hold a driver entry ("none" when no
    // service is bound). Name, problem and COM name follow only when present, in that order.
    // QT_TRANSLATE_NOOP marks the fact names for translation but leaves them untranslated here.
    QList<Fact> facts{{QT_TRANSLATE_NOOP("Fact", "device"), Text(node.instanceId)}};
    if (!node.description.empty()) {
        facts << Fact{QT_TRANSLATE_NOOP("Fact", "name"), Text(node.description)};
    }
    facts << Fact{QT_TRANSLATE_NOOP("Fact", "driver"),
                  node.service.empty() ? QCoreApplication::translate("WindowsCableRules", "none", "no driver")
                                       : Text(node.service)};
    // Problem code 0 means no problem, so it adds no fact.
    if (node.problem != 0) {
        facts << Fact{QT_TRANSLATE_NOOP("Fact", "problem"), ProblemText(node.problem)};
    }
    if (!node.portName.empty()) {
        facts << Fact{QT_TRANSLATE_NOOP("Fact", "COM name"), Text(node.portName)};
    }
    return facts;
}

// Every driver-related fix in Unusable and PortFinding embeds this sentence, so each one points to
// the same hardware id check.
QString HardwareIdsHint() {
    //: Device Manager's menu path, as Windows names it in the user's language.
    return QCoreApplication::translate("WindowsCableRules",
                                       "Device Manager > the cable > Properties > Details > Hardware Ids shows "
                                       "which bridge it is: VID_10C4&PID_EA60 or VID_10C8&PID_EA61");
}

// The cable is listed but its driver made no port of it.
Finding Unusable(const CableNode& node) {
    // Every path returns a Problem finding; the topic stays "driver" except for a disabled device.
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("driver");
    finding.facts = NodeFacts(node);
    const QString name = NodeName(node);
    const Problem problem = Classify(node.problem);
    // A node with code 0 but no bound service is treated like one without a driver. The ternary
    // below tells the two apart: node.problem != 0 only in the NoDriver case, so only that cause
    // quotes Device Manager's code.
    if (problem == Problem::NoDriver || (problem == Problem::None && node.service.empty())) {
        finding.cause =
            node.problem != 0
                ? QCoreApplication::translate("WindowsCableRules",
                                              "Windows lists the cable (%1), but no driver is installed for it "
                                              "(Device Manager: %2), so it has no COM port.")
                      .arg(name, ProblemText(node.problem))
                : QCoreApplication::translate("WindowsCableRules",
                                              "Windows lists the cable (%1), but no driver is installed for it, so "
                                              "it has no COM port.")
                      .arg(name);
        finding.fix =
            QCoreApplication::translate("WindowsCableRules",
                                        "Install the virtual COM port (VCP) driver of the cable's USB-to-UART "
                                        "bridge from the website of the chip's maker, or let Windows Update search "
                                        "for it (%1); then unplug the cable and plug it in again.")
                .arg(HardwareIdsHint());
        return finding;
    }
    // Reached with a bound service under code 0, or with any code outside NoDriver. Other (and
    // NoDriver, though it was already handled above) leaves the switch for the generic cause after
    // it.
    switch (problem) {
    // Code 0 with a service means the driver runs but made no COM port, so the fix replaces that
    // driver rather than repairing it.
    case Problem::None:
        finding.cause =
            QCoreApplication::translate("WindowsCableRules",
                                        "Windows runs the cable (%1) with the driver \"%2\", which gives it no COM "
                                        "port.")
                .arg(name, Text(node.service));
        finding.fix =
            QCoreApplication::translate("WindowsCableRules",
                                        "Install the virtual COM port (VCP) driver of the cable's USB-to-UART "
                                        "bridge in its place (Device Manager > the cable > Update driver, or the "
                                        "chip maker's installer; %1); then unplug the cable and plug it in again.")
                .arg(HardwareIdsHint());
        return finding;
    case Problem::DriverFails:
        finding.cause =
            QCoreApplication::translate("WindowsCableRules",
                                        "Windows lists the cable (%1) and a driver is installed for it, but the "
                                        "driver does not work (Device Manager: %2), so it has no COM port.")
                .arg(name, ProblemText(node.problem));
        finding.fix =
            QCoreApplication::translate("WindowsCableRules",
                                        "Install the newest virtual COM port (VCP) driver of the cable's "
                                        "USB-to-UART bridge from the website of the chip's maker over the one there "
                                        "(%1); then unplug the cable and plug it in again.")
                .arg(HardwareIdsHint());
        return finding;
    case Problem::Disabled:
        // Overrides the "driver" topic set above, since the fix lies in Device Manager and not in
        // a driver.
        finding.topic = QStringLiteral("disabled");
        finding.cause =
            QCoreApplication::translate("WindowsCableRules",
                                        "The cable (%1) is disabled in Device Manager, so it has no COM port.")
                .arg(name);
        finding.fix = QCoreApplication::translate("WindowsCableRules",
                                                  "In Device Manager, right-click the cable and choose Enable "
                                                  "device.");
        return finding;
    case Problem::NoDriver:
    case Problem::Other:
        break;
    }
    // A code outside Classify's lists gets only its number from ProblemText, together with a
    // generic replug fix.
    finding.cause =
        QCoreApplication::translate("WindowsCableRules",
                                    "Windows reports a problem with the cable (%1; Device Manager: %2), so it has "
                                    "no COM port.")
            .arg(name, ProblemText(node.problem));
    finding.fix =
        QCoreApplication::translate("WindowsCableRules",
                                    "Unplug the cable and plug it in again, into another USB socket if it persists; "
                                    "Device Manager > the cable > Properties says more.");
    return finding;
}

// Called only for nodes with a usable port; the outcome of opening that port decides between a
// Good finding and a Problem one.
Finding PortFinding(const CableNode& node, const QString& port, const LinkError& error) {
    Finding finding;
    finding.facts = NodeFacts(node);
    // IsError false means the opener opened the port and closed it again.
    if (!error.IsError()) {
        finding.kind = Finding::Kind::Good;
        finding.topic = QStringLiteral("cable");
        finding.cause =
            QCoreApplication::translate("WindowsCableRules",
                                        "The cable's port %1 opens at 19200 baud 8N1: the cable works.")
                .arg(port);
        return finding;
    }
    finding.kind = Finding::Kind::Problem;
    switch (error.kind) {
    // Both kinds get the same in-use finding: a denied open of a COM port is read as another
    // program holding it.
    case LinkErrorKind::InUse:
    case LinkErrorKind::PermissionDenied:
        finding.topic = QStringLiteral("in-use");
        finding.cause =
            QCoreApplication::translate("WindowsCableRules",
                                        "Another program holds the cable's port %1: Windows refuses it to a second "
                                        "program (access denied).")
                .arg(port);
        finding.fix =
            QCoreApplication::translate("WindowsCableRules",
                                        "Close the program that holds it: a terminal program, a tool for another "
                                        "device on the same kind of cable, another copy of this one. Windows does "
                                        "not say which program it is; if none is open, unplug the cable and plug it "
                                        "in again.");
        return finding;
    case LinkErrorKind::NotFound:
        finding.topic = QStringLiteral("port");
        finding.cause =
            QCoreApplication::translate("WindowsCableRules",
                                        "Windows lists the cable as %1, but no port of that name opens.")
                .arg(port);
        finding.fix =
            QCoreApplication::translate("WindowsCableRules",
                                        "Unplug the cable and plug it in again; if it persists, install the cable's "
                                        "driver again (%1).")
                .arg(HardwareIdsHint());
        return finding;
    // Every other error kind leaves the switch for the generic port finding after it.
    default:
        break;
    }
    finding.topic = QStringLiteral("port");
    // The system's own error text is preferred; only without it does the translated description of
    // the error kind stand in.
    const QString reason = error.systemText.empty()
                               ? QCoreApplication::translate("LinkError", DescribeLinkError(error.kind))
                               : QString::fromStdString(error.systemText);
    //: %2 is why: a short description or the system's own words.
    finding.cause =
        QCoreApplication::translate("WindowsCableRules", "The cable's port %1 does not open: %2.").arg(port, reason);
    finding.fix =
        QCoreApplication::translate("WindowsCableRules",
                                    "Unplug the cable and plug it in again; if it persists, install the cable's "
                                    "driver again (%1).")
            .arg(HardwareIdsHint());
    return finding;
}

// True only when both instance ids carry a cable pair and those pairs match; a node whose id
// carries no pair never matches.
bool SameIds(const CableNode& one, const CableNode& other) {
    const std::optional<LinkDiscovery::UsbIds> ids = CableIdsOfInstance(Text(one.instanceId));
    const std::optional<LinkDiscovery::UsbIds> otherIds = CableIdsOfInstance(Text(other.instanceId));
    return ids && otherIds && ids->vendor == otherIds->vendor && ids->product == otherIds->product;
}

// Windows gives each cable it sees a COM name and keeps it for that cable
// (by its serial number, or by the USB socket for one without). A cable
// under a new name is one in another socket, or another cable: whatever
// still names the old port must be told the new one.
std::optional<Finding> RenamedFrom(const CableNode& present,
                                   const std::vector<const CableNode*>& remembered) {
    // Collects each distinct, non-empty COM name of a remembered node with the same pair that
    // differs from the present one, comparing without case. With the present cable on COM7 and
    // remembered nodes on COM3, com3 and COM7, before ends up as just COM3.
    const QString now = Text(present.portName);
    QStringList before;
    for (const CableNode* node : remembered) {
        const QString name = Text(node->portName);
        if (SameIds(present, *node) && !name.isEmpty() && name.compare(now, Qt::CaseInsensitive) != 0 &&
            !before.contains(name, Qt::CaseInsensitive)) {
            before << name;
        }
    }
    // No note is made when the present node has no COM name, or when no earlier name differs from
    // it.
    if (now.isEmpty() || before.isEmpty()) {
        return std::nullopt;
    }
    Finding finding;
    finding.kind = Finding::Kind::Note;
    finding.topic = QStringLiteral("com-name");
    finding.facts = {{QT_TRANSLATE_NOOP("Fact", "COM name now"), now},
                     {QT_TRANSLATE_NOOP("Fact", "before"), before.join(QStringLiteral(", "))}};
    finding.cause =
        QCoreApplication::translate("WindowsCableRules",
                                    "The cable is %1 now; Windows knew a cable of its kind as %2 before (another "
                                    "USB socket, or another cable).")
            .arg(now, before.join(QStringLiteral(", ")));
    // The fix names only the first earlier name, in remembered order, while the facts and the
    // cause list all of them.
    finding.fix =
        QCoreApplication::translate("WindowsCableRules",
                                    "This program finds the cable by itself. A script or another program that names "
                                    "%1 must name %2 now (or give the port to zuda-link-cli with --port %2).")
            .arg(before.first(), now);
    return finding;
}

// Starts from CableMissingFinding with the Windows-specific fix text, then adds what the
// remembered nodes and the machine's COM ports tell.
Finding Missing(const std::vector<const CableNode*>& remembered, const QStringList& comPorts) {
    Finding finding = CableMissingFinding(
        QCoreApplication::translate("WindowsCableRules",
                                    "Plug the cable in, or try another USB socket or lead. Device Manager lists it "
                                    "once Windows sees it (under Ports (COM & LPT), or under Other devices while it "
                                    "has no driver)."));
    QStringList before;
    for (const CableNode* node : remembered) {
        // Remembered names are gathered once each, in node order, so two nodes remembered as COM3
        // list it once.
        if (!node->portName.empty() && !before.contains(Text(node->portName))) {
            before << Text(node->portName);
        }
    }
    if (!before.isEmpty()) {
        finding.cause +=
            //: A sentence added to the cause; %1 lists COM names.
            QCoreApplication::translate("WindowsCableRules", " Windows knew it before as %1.")
                .arg(before.join(QStringLiteral(", ")));
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "known before as"), before.join(QStringLiteral(", "))};
    }
    // Each of the machine's COM ports becomes its own fact; an empty list is stated as "none"
    // instead, so the facts always say something about ports.
    for (const QString& port : comPorts) {
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "serial port"), port};
    }
    if (comPorts.isEmpty()) {
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "serial ports"),
                              QCoreApplication::translate("WindowsCableRules", "none", "no serial port")};
    }
    return finding;
}

// The hint's words for a node that has no port: the cause and the fix.
QString HintFor(const CableNode& node) {
    // Follows the same branches as Unusable, one short line each, so the window's hint and the
    // finding agree on the cause.
    const Problem problem = Classify(node.problem);
    if (problem == Problem::NoDriver || (problem == Problem::None && node.service.empty())) {
        return QCoreApplication::translate(
            "WindowsCableRules", "Windows has no driver for the cable: install the driver of its USB-to-UART bridge");
    }
    switch (problem) {
    case Problem::None:
        return QCoreApplication::translate("WindowsCableRules",
                                           "The cable's driver \"%1\" gives it no COM port: install the serial "
                                           "(VCP) driver of its USB-to-UART bridge")
            .arg(Text(node.service));
    case Problem::DriverFails:
        return QCoreApplication::translate(
                   "WindowsCableRules",
                   "The cable's driver does not work (%1): install its USB-to-UART bridge's driver again")
            .arg(ProblemText(node.problem));
    case Problem::Disabled:
        return QCoreApplication::translate("WindowsCableRules",
                                           "The cable is disabled: enable it in Device Manager");
    case Problem::NoDriver:
    case Problem::Other:
        break;
    }
    return QCoreApplication::translate("WindowsCableRules",
                                       "Windows reports a problem with the cable (%1): plug it in again")
        .arg(ProblemText(node.problem));
}

// A node is usable only with problem code 0 and a COM name; anything else goes to Unusable or
// HintFor.
bool HasUsablePort(const CableNode& node) {
    return node.problem == 0 && !node.portName.empty();
}

} // namespace

std::optional<LinkDiscovery::UsbIds> CableIdsOfInstance(const QString& instanceId) {
    // The device part is the second of the three: bus, device, instance.
    const QStringList parts = instanceId.split(u'\\');
    // USB\VID_10C4&PID_EA60\0001 splits into USB, VID_10C4&PID_EA60 and 0001; an id without a
    // backslash has one part and yields nothing.
    if (parts.size() < 2) {
        return std::nullopt;
    }
    // Upper-casing lets any spelling of the id match Spelled's upper-case text.
    const QString device = parts[1].toUpper();
    for (const LinkDiscovery::UsbIds& cable : LinkDiscovery::CableUsbIds) {
        // Requiring "&" after the pair keeps a longer product number out: VID_10C4&PID_EA601
        // neither equals VID_10C4&PID_EA60 nor starts with VID_10C4&PID_EA60&.
        const QString spelled = Spelled(cable);
        // The pair, followed by nothing or by the next part of the device
        // name ("&MI_00" of one interface of a composite device).
        if (device == spelled || device.startsWith(spelled + u'&')) {
            return cable;
        }
    }
    return std::nullopt;
}

QString SerialOfInstance(const QString& instanceId) {
    const QStringList parts = instanceId.split(u'\\');
    // Only an id of exactly three parts, whose last part is non-empty and free of "&", yields a
    // serial; USB\VID_10C4&PID_EA60\0001 gives 0001.
    if (parts.size() != 3 || parts[2].isEmpty() || parts[2].contains(u'&')) {
        return {};
    }
    return parts[2];
}

// Sorts problem codes into the groups the rules react to; 0 is no problem, and any code not listed
// is Other.
Problem Classify(unsigned long problemCode) {
    switch (problemCode) {
    case 0:
        return Problem::None;
    case NotConfigured:
    case Reinstall:
    case FailedInstall:
        return Problem::NoDriver;
    case FailedStart:
    case FailedAdd:
    case FailedDriverEntry:
    case DriverFailedLoad:
    case FailedPostStart:
    case UnsignedDriver:
        return Problem::DriverFails;
    case Disabled:
        return Problem::Disabled;
    default:
        return Problem::Other;
    }
}

// A code without a listed meaning gives only "code N". The meaning is translated from its
// untranslated text, which QT_TRANSLATE_NOOP marked in this same context.
QString ProblemText(unsigned long problemCode) {
    const char* meaning = nullptr;
    switch (problemCode) {
    case NotConfigured:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "the device is not configured");
        break;
    case FailedStart:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "the device cannot start");
        break;
    case Reinstall:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "the drivers must be installed again");
        break;
    case Disabled:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "the device is disabled");
        break;
    case FailedInstall:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "the drivers for this device are not installed");
        break;
    case FailedAdd:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "Windows cannot load the drivers required");
        break;
    case FailedDriverEntry:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "Windows cannot start the driver");
        break;
    case DriverFailedLoad:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "the driver may be damaged or missing");
        break;
    case FailedPostStart:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "Windows stopped the device after it reported problems");
        break;
    case UnsignedDriver:
        meaning = QT_TRANSLATE_NOOP("WindowsCableRules", "Windows cannot verify the driver's digital signature");
        break;
    default:
        break;
    }
    //: Device Manager's problem code, as Device Manager words it.
    const QString code = QCoreApplication::translate("WindowsCableRules", "code %1").arg(problemCode);
    return meaning == nullptr
               ? code
               : QStringLiteral("%1, %2").arg(code, QCoreApplication::translate("WindowsCableRules", meaning));
}

CableDiagnosis Diagnose(const std::vector<CableNode>& nodes, const QStringList& comPorts,
                        const PortOpener& open) {
    // Nodes whose instance id carries no cable pair are dropped, and the rest are split by
    // present. The lists hold pointers into nodes and are used only within this call.
    std::vector<const CableNode*> present;
    std::vector<const CableNode*> remembered;
    for (const CableNode& node : nodes) {
        if (!CableIdsOfInstance(Text(node.instanceId))) {
            continue;
        }
        (node.present ? present : remembered).push_back(&node);
    }
    CableDiagnosis diagnosis;
    // With no present cable, the remembered nodes only feed the single Missing finding.
    if (present.empty()) {
        diagnosis.verdict = CableVerdict::Missing;
        diagnosis.findings << Missing(remembered, comPorts);
        return diagnosis;
    }
    // The verdict starts as PortUnusable and turns Usable at the first port that opens. Later
    // working ports still add Good findings but leave portPath at the first.
    diagnosis.verdict = CableVerdict::PortUnusable;
    // Rename notes are held back and appended after every node's finding, so the findings about
    // ports come first.
    QList<Finding> notes;
    for (const CableNode* node : present) {
        if (!HasUsablePort(*node)) {
            diagnosis.findings << Unusable(*node);
            continue;
        }
        const QString port = Text(node->portName);
        // Each usable port is opened once through the caller's opener, which also closes it again.
        const LinkError error = open(port);
        diagnosis.findings << PortFinding(*node, port, error);
        if (!error.IsError() && diagnosis.verdict != CableVerdict::Usable) {
            diagnosis.verdict = CableVerdict::Usable;
            diagnosis.portPath = port;
        }
        if (const std::optional<Finding> renamed = RenamedFrom(*node, remembered)) {
            notes << *renamed;
        }
    }
    diagnosis.findings << notes;
    return diagnosis;
}

// Each present cable node becomes one device with a single interface, its instance id serving as
// both bus path and interface name; remembered nodes and other devices are skipped.
std::vector<UsbCableDevice> PresentDevices(const std::vector<CableNode>& nodes) {
    std::vector<UsbCableDevice> devices;
    for (const CableNode& node : nodes) {
        const QString id = Text(node.instanceId);
        const std::optional<LinkDiscovery::UsbIds> ids = CableIdsOfInstance(id);
        if (!ids || !node.present) {
            continue;
        }
        UsbCableDevice device;
        device.busPath = id;
        device.vendorId = Hex4(ids->vendor);
        device.productId = Hex4(ids->product);
        device.product = Text(node.description);
        // Empty when the instance id holds no serial, as SerialOfInstance decides.
        device.serial = SerialOfInstance(id);
        UsbInterface interface;
        interface.name = id;
        interface.driver = Text(node.service);
        // The COM name stands where sysfs would list a tty, so CableProblemHint sees a port and
        // skips this device. Without one, HintFor's text becomes the problem that CableProblemHint
        // can report.
        if (HasUsablePort(node)) {
            interface.ttys << Text(node.portName);
        } else {
            interface.problem = HintFor(node);
        }
        device.interfaces.push_back(interface);
        devices.push_back(device);
    }
    return devices;
}

} // namespace WindowsCableRules
