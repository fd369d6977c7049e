#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A USB device with one of the link cable's identifiers, as sysfs shows it:
// what it calls itself, and which driver took each of its interfaces.
struct UsbInterface {
    QString name;     // "1-1.2:1.0"
    QString driver;   // the bound driver's name; empty when none is bound
    QStringList ttys; // the serial devices the driver made, e.g. "ttyUSB0"
    // Why the system made no serial device of it, with the fix, in a few
    // words for the window's hint; empty when the system does not say
    // (Windows' device problems say, sysfs does not).
    QString problem;
};

struct UsbCableDevice {
    QString busPath;  // the device's name on the bus, e.g. "1-1.2"
    QString vendorId; // four lower-case hexadecimal digits
    QString productId;
    QString product; // the device's own product text
    QString manufacturer;
    QString serial;
    QString deviceNumbers; // "189:3": the device's own node, as its `dev` attribute says
    std::vector<UsbInterface> interfaces;

    QStringList Ttys() const;
};

// What stops the first device with no serial device, when its system said:
// the window's hint names that in place of its general text. Empty otherwise.
QString CableProblemHint(const std::vector<UsbCableDevice>& devices);

// Every USB device under <sysRoot>/bus/usb/devices whose identifiers are one
// of the link cable's, in name order. Reads attributes only, and only
// regular files of them, so no sysfs tree can make it wait. On Windows the
// cable's plugged-in device nodes instead (sysRoot is not read).
std::vector<UsbCableDevice> FindUsbCableDevices(const QString& sysRoot);
