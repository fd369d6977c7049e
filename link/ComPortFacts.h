#pragma once

#include "link/LinkDiscovery.h"
#include "link/SSerInfo.h"

#include <QString>

#include <optional>

// What a Windows COM-port device's interface path and friendly name say
// about the port. Plain text work, so it is checked on every system.
namespace ComPortFacts {

// The USB identifiers an interface path carries, such as
// \\?\usb#vid_10c4&pid_ea60#0001#{86e0d1e0-...}: "vid_" and "&pid_" each
// followed by four lower-case hexadecimal digits, exactly (case-sensitive),
// at a position after the path's first character. A path holding a cable's
// pair anywhere so is that cable, whatever else it holds.
std::optional<LinkDiscovery::UsbIds> UsbIdsFromDevicePath(const QString& devicePath);

// The USB serial number in an interface path: the part after the one that
// starts with the identifiers, when the device has one (Windows makes up an
// instance name with "&" in it for a device without). Empty otherwise.
QString UsbSerialFromDevicePath(const QString& devicePath);

// The port as discovery takes it: the name it opens by (ComPortName) and
// the USB facts of its interface path.
SSerInfo Describe(const QString& devicePath, const QString& friendlyName, const QString& registryPortName);

} // namespace ComPortFacts
