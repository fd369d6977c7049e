#pragma once

#include <QString>

// Which COM name a Windows COM-port device is listed under.
namespace ComPortName {

// True for a name Windows gives a serial port: "COM" and a number from 1 to
// 256 without leading zeros, such as "COM3" or "COM12".
bool IsComPortName(const QString& name);

// The friendly name a device is listed with, so that discovery's rule
// (LinkDiscovery::ComNameFromFriendlyName) reads the port's name from it.
// The driver's friendly name as it is while the rule yields a COM port name
// from it; otherwise (no name in parentheses, or a description that itself
// holds "COM") the PortName from the device's registry key, in the form the
// rule reads back whole. Without a usable PortName the friendly name stays.
QString ListedFriendlyName(const QString& friendlyName, const QString& registryPortName);

} // namespace ComPortName
