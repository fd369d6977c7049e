#pragma once

#include <QString>

// Which COM name a Windows COM-port device is listed under.
namespace ComPortName {

// True for a name Windows gives a serial port: "COM" and a number from 1 to
// 256 without leading zeros, such as "COM3" or "COM12".
bool IsComPortName(const QString& name);

// The port name in a friendly name: from the first "COM" (or the start when
// there is none) up to, not including, the first ")"; empty without ")".
QString ComNameFromFriendlyName(const QString& friendlyName);

// The friendly name a device is listed with, so that the rule above reads
// the port's name from it. The driver's friendly name as it is while the
// rule yields a COM port name from it; otherwise (no name in parentheses, or
// a description that itself holds "COM") the PortName from the device's
// registry key, in the form the rule reads back whole. Without a usable
// PortName the friendly name stays.
QString ListedFriendlyName(const QString& friendlyName, const QString& registryPortName);

// The name the port is opened by: the rule above applied to the listed
// friendly name.
QString PortName(const QString& friendlyName, const QString& registryPortName);

} // namespace ComPortName
