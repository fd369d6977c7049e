#include "diag/CableDiagnosis.h"

#include "link/LinkDiscovery.h"
#include "diag/NodeAccess.h"
#include "link/PortHolders.h"
#include "link/PortSource.h"
#include "link/SerialLine.h"
#include "diag/UsbCableDevices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The kernel's driver for the cable's USB-serial bridge.
constexpr char BridgeDriver[] = "cp210x";
// A program that claims a USB interface from user space shows this driver.
constexpr char UserSpaceDriver[] = "usbfs";
// Services known to take or probe such a cable.
constexpr char BrailleService[] = "brltty";
constexpr char ModemService[] = "ModemManager";

QString HolderText(const PortHolder& holder) {
    //: %1 is a process id, %2 the program's command.
    return (holder.locks ? QCoreApplication::translate("CableDiagnosis", "pid %1: %2 (holds a lock on it)")
                         : QCoreApplication::translate("CableDiagnosis", "pid %1: %2"))
        .arg(holder.pid)
        .arg(holder.command);
}

QList<Fact> DeviceFacts(const UsbCableDevice& device) {
    QList<Fact> facts{
        {QT_TRANSLATE_NOOP("Fact", "USB device"), device.busPath},
        {QT_TRANSLATE_NOOP("Fact", "USB ids"), QStringLiteral("%1:%2").arg(device.vendorId, device.productId)}};
    if (!device.product.isEmpty()) {
        facts << Fact{QT_TRANSLATE_NOOP("Fact", "product"), device.product};
    }
    if (!device.manufacturer.isEmpty()) {
        facts << Fact{QT_TRANSLATE_NOOP("Fact", "manufacturer"), device.manufacturer};
    }
    if (!device.serial.isEmpty()) {
        facts << Fact{QT_TRANSLATE_NOOP("Fact", "serial"), device.serial};
    }
    return facts;
}

Finding Missing(const SystemRoots& roots) {
    Finding finding = CableMissingFinding(
        QCoreApplication::translate("CableDiagnosis", "Plug the cable in, or try another USB socket or lead. "
                                                      "\"lsusb\" lists it once the computer sees it."));
    std::vector<SSerInfo> ports;
    SysfsPortSource(roots.sys, roots.dev).EnumeratePorts(ports);
    for (const SSerInfo& port : ports) {
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "serial port"), port.path};
    }
    if (ports.empty()) {
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "serial ports"),
                              QCoreApplication::translate("CableDiagnosis", "none", "no serial port")};
    }
    return finding;
}

// The cable is there but no driver made a serial port of it.
Finding NoSerialPort(const SystemRoots& roots, const UsbCableDevice& device) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("driver");
    finding.facts = DeviceFacts(device);
    QString heldBy;
    for (const UsbInterface& interface : device.interfaces) {
        // The name carries the interface's own name: it stays as it is.
        finding.facts << Fact{QStringLiteral("interface %1").arg(interface.name),
                              interface.driver.isEmpty()
                                  ? QCoreApplication::translate("CableDiagnosis", "no driver")
                                  : QCoreApplication::translate("CableDiagnosis", "driver %1").arg(interface.driver)};
        if (!interface.driver.isEmpty()) {
            heldBy = interface.driver;
        }
    }
    if (heldBy.isEmpty()) {
        finding.cause =
            QCoreApplication::translate("CableDiagnosis",
                                        "The cable's USB device is there, but no serial driver is bound to it, so "
                                        "no serial port exists for it.");
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Load the bridge's kernel driver: \"sudo modprobe %1\", then unplug the "
                                        "cable and plug it in again.")
                .arg(QLatin1String(BridgeDriver));
        return finding;
    }
    // Which program claimed it from user space, by its USB device node.
    std::vector<PortHolder> holders;
    const QStringList numbers = device.deviceNumbers.split(u':');
    if (heldBy == QLatin1String(UserSpaceDriver) && numbers.size() == 2) {
        holders = FindDeviceHolders(roots.proc, numbers[0].toUInt(), numbers[1].toUInt());
    }
    bool braille = heldBy.contains(QLatin1String(BrailleService));
    for (const PortHolder& holder : holders) {
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "claimed by"), HolderText(holder)};
        braille = braille || holder.name.contains(QLatin1String(BrailleService));
    }
    if (braille) {
        finding.cause =
            QCoreApplication::translate("CableDiagnosis",
                                        "The cable's USB device is there, but the driver \"%1\" holds its "
                                        "interface instead of a serial driver, so no serial port exists for it. The "
                                        "braille-display service (%2) takes this USB-serial bridge for a braille "
                                        "display on some distributions.")
                .arg(heldBy, QLatin1String(BrailleService));
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Unless a braille display is used here, remove the service (\"sudo apt "
                                        "remove %1\") or stop it taking the cable (\"sudo systemctl mask "
                                        "%1-udev.service %1.service\"); then load \"sudo modprobe %2\" and plug the "
                                        "cable in again.")
                .arg(QLatin1String(BrailleService), QLatin1String(BridgeDriver));
    } else {
        finding.cause =
            QCoreApplication::translate("CableDiagnosis",
                                        "The cable's USB device is there, but the driver \"%1\" holds its "
                                        "interface instead of a serial driver, so no serial port exists for it.")
                .arg(heldBy);
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Stop or reconfigure the program that claimed the cable, load the bridge's "
                                        "driver (\"sudo modprobe %1\") and plug the cable in again.")
                .arg(QLatin1String(BridgeDriver));
    }
    return finding;
}

QString InstalledRule(const SystemRoots& roots) {
    for (const QString& folder : roots.udevRules) {
        const QString rule = QDir(folder).filePath(QLatin1String(UdevRuleFileName));
        if (QFileInfo::exists(rule)) {
            return rule;
        }
    }
    return {};
}

// Groups whose members may read every disk, every log or root's files, or
// become root through sudo: joining one for a serial port hands the user far
// more than the port. A port in such a group is given by the udev rule alone.
bool IsPrivilegedGroup(const NodeAccess& access) {
    static const QStringList privileged{QStringLiteral("root"), QStringLiteral("wheel"), QStringLiteral("sudo"),
                                        QStringLiteral("adm"), QStringLiteral("disk")};
    return access.groupId == 0 || privileged.contains(access.group);
}

Finding PermissionDenied(const SystemRoots& roots, const QString& node, const QList<Fact>& deviceFacts) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("permission");
    finding.facts = deviceFacts;
    const NodeAccess access = DescribeNodeAccess(node);
    finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "port"), node}
                  << Fact{QT_TRANSLATE_NOOP("Fact", "owner"), access.owner}
                  << Fact{QT_TRANSLATE_NOOP("Fact", "group"), access.group}
                  << Fact{QT_TRANSLATE_NOOP("Fact", "mode"), access.mode}
                  << Fact{QT_TRANSLATE_NOOP("Fact", "user"), CurrentUserName()}
                  << Fact{QT_TRANSLATE_NOOP("Fact", "user's groups"), CurrentUserGroups().join(QStringLiteral(", "))};
    finding.cause =
        QCoreApplication::translate("CableDiagnosis",
                                    "This user may not open the cable's port %1 (owner %2, group %3, mode %4).")
            .arg(node, access.owner, access.group, access.mode);
    const QString rule = InstalledRule(roots);
    if (!rule.isEmpty()) {
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "udev rule"), rule};
    }
    const bool groupMayBeJoined = !IsPrivilegedGroup(access);
    if (rule.isEmpty() && !groupMayBeJoined) {
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Install the program's udev rule (the package puts it in "
                                        "/usr/lib/udev/rules.d/%1; by hand: \"sudo cp %1 /etc/udev/rules.d/ && sudo "
                                        "udevadm control --reload && sudo udevadm trigger\"), then unplug the cable "
                                        "and plug it in again. Do not join the port's group %2: it gives far more "
                                        "than this port.")
                .arg(QLatin1String(UdevRuleFileName), access.group);
    } else if (!groupMayBeJoined) {
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "The udev rule is installed (%1) but has not given this user the port: "
                                        "unplug the cable and plug it in again, and log in at the seat rather than "
                                        "remotely. Do not join the port's group %2: it gives far more than this "
                                        "port.")
                .arg(rule, access.group);
    } else if (rule.isEmpty()) {
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Install the program's udev rule (the package puts it in "
                                        "/usr/lib/udev/rules.d/%1; by hand: \"sudo cp %1 /etc/udev/rules.d/ && sudo "
                                        "udevadm control --reload && sudo udevadm trigger\"), or join the port's "
                                        "group: \"sudo usermod -aG %2 $USER\". Then log out and in again.")
                .arg(QLatin1String(UdevRuleFileName), access.group);
    } else {
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "The udev rule is installed (%1) but has not given this user the port: "
                                        "unplug the cable and plug it in again, and log in at the seat rather than "
                                        "remotely; or join the port's group: \"sudo usermod -aG %2 $USER\", then "
                                        "log out and in again.")
                .arg(rule, access.group);
    }
    return finding;
}

Finding InUse(const SystemRoots& roots, const QString& node, const QList<Fact>& deviceFacts) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("in-use");
    finding.facts = deviceFacts;
    finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "port"), node};
    const std::vector<PortHolder> holders = FindPortHolders(roots.proc, node);
    bool modemService = false;
    QStringList pids;
    for (const PortHolder& holder : holders) {
        finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "held by"), HolderText(holder)};
        modemService = modemService || holder.name == QLatin1String(ModemService);
        pids << QString::number(holder.pid);
    }
    finding.cause =
        QCoreApplication::translate("CableDiagnosis", "Another program holds the cable's port %1.").arg(node);
    if (modemService) {
        finding.cause = QCoreApplication::translate("CableDiagnosis",
                                                    "Another program holds the cable's port %1. The modem-probing "
                                                    "service (%2) is probing it as a modem.")
                            .arg(node, QLatin1String(ModemService));
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Install the program's udev rule (%1), which tells %2 to leave the cable "
                                        "alone, and plug the cable in again; or stop the service: \"sudo systemctl "
                                        "stop %2\".")
                .arg(QLatin1String(UdevRuleFileName), QLatin1String(ModemService));
    } else if (!holders.empty()) {
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Close the program that holds it (a terminal program, another copy of this "
                                        "one), or end it: \"kill %1\".")
                .arg(pids.join(u' '));
    } else {
        finding.fix =
            QCoreApplication::translate("CableDiagnosis",
                                        "Close the program that holds it (a terminal program, another copy of this "
                                        "one); a program of another user is listed only when run as root.");
    }
    return finding;
}

Finding OtherOpenFailure(const QString& node, const LinkError& error, const QList<Fact>& deviceFacts) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("port");
    finding.facts = deviceFacts;
    finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "port"), node};
    const QString reason = error.systemText.empty()
                               ? QCoreApplication::translate("LinkError", DescribeLinkError(error.kind))
                               : QString::fromStdString(error.systemText);
    //: %2 is why: a short description or the system's own words.
    finding.cause =
        QCoreApplication::translate("CableDiagnosis", "The cable's port %1 does not open: %2.").arg(node, reason);
    finding.fix =
        error.kind == LinkErrorKind::NotFound
            ? QCoreApplication::translate("CableDiagnosis",
                                          "The port's device node is missing: unplug the cable and plug it in "
                                          "again; if it stays missing, the device manager (udev) is not running.")
            : QCoreApplication::translate("CableDiagnosis",
                                          "Unplug the cable and plug it in again; if it persists, look at \"sudo "
                                          "dmesg\" for the bridge's messages.");
    return finding;
}

Finding Works(const QString& node, const QList<Fact>& deviceFacts) {
    Finding finding;
    finding.kind = Finding::Kind::Good;
    finding.topic = QStringLiteral("cable");
    finding.facts = deviceFacts;
    finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "port"), node};
    finding.cause =
        QCoreApplication::translate("CableDiagnosis", "The cable's port %1 opens at 19200 baud 8N1: the cable works.")
            .arg(node);
    return finding;
}

} // namespace

CableDiagnosis DiagnoseCable(const SystemRoots& roots) {
    CableDiagnosis diagnosis;
    const std::vector<UsbCableDevice> devices = FindUsbCableDevices(roots.sys);
    if (devices.empty()) {
        diagnosis.verdict = CableVerdict::Missing;
        diagnosis.findings << Missing(roots);
        return diagnosis;
    }
    diagnosis.verdict = CableVerdict::PortUnusable;
    for (const UsbCableDevice& device : devices) {
        const QStringList ttys = device.Ttys();
        if (ttys.isEmpty()) {
            diagnosis.findings << NoSerialPort(roots, device);
            continue;
        }
        const QList<Fact> facts = DeviceFacts(device);
        for (const QString& tty : ttys) {
            const QString node = QDir(roots.dev).filePath(tty);
            SerialLine line;
            if (line.Open(QFile::encodeName(node).toStdString())) {
                line.Close();
                diagnosis.findings << Works(node, facts);
                if (diagnosis.verdict != CableVerdict::Usable) {
                    diagnosis.verdict = CableVerdict::Usable;
                    diagnosis.portPath = node;
                }
                continue;
            }
            switch (line.LastError().kind) {
            case LinkErrorKind::PermissionDenied:
                diagnosis.findings << PermissionDenied(roots, node, facts);
                break;
            case LinkErrorKind::InUse:
                diagnosis.findings << InUse(roots, node, facts);
                break;
            default:
                diagnosis.findings << OtherOpenFailure(node, line.LastError(), facts);
                break;
            }
        }
    }
    return diagnosis;
}
