#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One present serial port as discovery sees it: the facts the system gives,
// nothing derived from them. Every field but path may be unknown (empty).
struct SSerInfo {
    // The name CSerialPort::Open takes: "/dev/ttyUSB0", "COM3". Empty when
    // the system named no port for the device; such a port is never opened.
    QString path;
    // The USB device the port belongs to, when it is one and says so.
    std::optional<quint16> usbVendorId;
    std::optional<quint16> usbProductId;
    QString usbSerial;
    QString usbProduct;
    // The USB device's folder under sysfs (Linux only).
    QString usbSysfsPath;
};
