/*
 * Lists the serial ports a PortSource finds, one line per port, with a star before each port the
 * source takes for the link cable. The paths are padded to one width so that the USB facts line up
 * after them. The exit code tells whether any cable was among the ports.
 */
#include "cli/Commands.h"
#include "cli/Console.h"
#include "link/PortSource.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// What the system says of the port's USB device: "USB 10c4:ea60, serial
// 0001, "CP2102 USB to UART Bridge Controller", /sys/devices/...".
QString UsbFacts(const SSerInfo& port) {
    QStringList facts;
    // The pair is shown only when both identifiers are known, each as four zero-padded hex digits,
    // so vendor 0x10c4 prints as 10c4.
    if (port.usbVendorId && port.usbProductId) {
        constexpr int Digits = 4;
        constexpr int Hexadecimal = 16;
        facts << QStringLiteral("USB %1:%2")
                     .arg(*port.usbVendorId, Digits, Hexadecimal, QLatin1Char('0'))
                     .arg(*port.usbProductId, Digits, Hexadecimal, QLatin1Char('0'));
    }
    if (!port.usbSerial.isEmpty()) {
        //: %1 is the USB device's serial number.
        facts << QCoreApplication::translate("PortsCommand", "serial %1").arg(port.usbSerial);
    }
    if (!port.usbProduct.isEmpty()) {
        facts << QStringLiteral("\"%1\"").arg(port.usbProduct);
    }
    if (!port.usbSysfsPath.isEmpty()) {
        facts << port.usbSysfsPath;
    }
    return facts.isEmpty() ? QCoreApplication::translate("PortsCommand", "no USB device known")
                           : facts.join(QStringLiteral(", "));
}

} // namespace

ExitCode RunPorts(PortSource& ports, ConsoleOutput& output) {
    std::vector<SSerInfo> found;
    ports.EnumeratePorts(found);
    // An empty list still runs on: no port line is printed, and the run ends with NoCable.
    if (found.empty()) {
        output.Message(QCoreApplication::translate("PortsCommand", "No serial port found."));
    }
    // The longest path sets the column, and the negative field width below pads each path on the
    // right to it: with a widest path of 12, COM3 gets eight blanks.
    qsizetype widest = 0;
    for (const SSerInfo& port : found) {
        widest = std::max(widest, port.path.size());
    }
    bool cableFound = false;
    for (const SSerInfo& port : found) {
        // The window's rule: the cable is known by its USB identifiers.
        const bool cable = ports.IsCable(port);
        cableFound = cableFound || cable;
        output.Result(QStringLiteral("%1 %2  %3")
                          .arg(QChar(cable ? u'*' : u' '))
                          .arg(port.path, -static_cast<int>(widest))
                          .arg(UsbFacts(port)));
    }
    if (!cableFound) {
        output.Message(QCoreApplication::translate("PortsCommand", "No link cable among them."));
        return ExitCode::NoCable;
    }
    return ExitCode::Ok;
}
