#pragma once

#include <QString>
#include <vector>

// A process that holds a device node: open, or locked.
struct PortHolder {
    long pid = 0;
    QString command;    // its command line, arguments separated by spaces
    QString name;       // the program's short name (comm), e.g. "ModemManager"
    bool locks = false; // it holds a lock on the node
};

// The processes that hold the device node at nodePath, read from the process
// table at procRoot: every /proc/<pid>/fd entry whose character device is
// the node's (by device number, not by path, so a holder in another mount
// namespace or behind another name is found), and every /proc/locks entry
// on the node's file. Processes this user may not look into are not listed.
std::vector<PortHolder> FindPortHolders(const QString& procRoot, const QString& nodePath);

// The same by device number alone ("189:3" for a USB device's node): who
// claimed a USB device through its node under /dev/bus/usb.
std::vector<PortHolder> FindDeviceHolders(const QString& procRoot, unsigned major, unsigned minor);
