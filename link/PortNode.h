#pragma once

#include <QString>

#include <optional>

// What tells one plugging-in of a serial device from the next under the same
// port name: on POSIX the device node's file (the system makes a new one for
// each device it adds), on Windows the name alone. Nothing when the port's
// node is not there.
std::optional<QString> PortNodeIdentity(const QString& path);
