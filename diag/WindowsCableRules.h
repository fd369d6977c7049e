#pragma once

#include "diag/CableDiagnosis.h"
#include "diag/CableNodes.h"
#include "diag/UsbCableDevices.h"
#include "link/LinkDiscovery.h"
#include "link/LinkError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Why the link cable cannot be used on Windows, read from the device nodes
// Windows keeps for it: listed without a working driver (the configuration
// manager's problem code), disabled, a port another program holds, a cable
// under another COM name than before. Plain rules over the nodes and the
// outcome of opening each port, so they are table-tested on every system;
// diag/CableNodesWin32.cpp reads the nodes, diag/CableDiagnosisWindows.cpp
// joins the two.
namespace WindowsCableRules {

// The cable's USB identifiers in a device instance id such as
// USB\VID_10C4&PID_EA60\0001 (Windows spells them upper-case; any case is
// taken), in its device part; nothing for another device.
std::optional<LinkDiscovery::UsbIds> CableIdsOfInstance(const QString& instanceId);

// The USB serial number an instance id ends in; empty when Windows made up
// the instance name itself (it then holds "&"), as for a device without one.
QString SerialOfInstance(const QString& instanceId);

// What a problem code means for the user.
enum class Problem {
    None,
    NoDriver,    // no driver is installed for the device
    DriverFails, // a driver is installed but does not load or start
    Disabled,    // the user (or a policy) disabled the device
    Other,       // anything else Device Manager reports
};
Problem Classify(unsigned long problemCode);

// "code 28, the drivers for this device are not installed": the number
// Device Manager shows, and its meaning for the codes these rules know.
QString ProblemText(unsigned long problemCode);

// Opens the COM port by its name as the program does, closes it again, and
// says why it would not open (LinkErrorKind::None when it did).
using PortOpener = std::function<LinkError(const QString& comName)>;

// The diagnosis: one finding per present cable node (why its port cannot be
// used, or that it works), a note when a cable is under another COM name
// than a remembered one was, and when no cable is plugged in, that, with the
// machine's COM ports as facts. Nodes of other devices are ignored.
CableDiagnosis Diagnose(const std::vector<CableNode>& nodes, const QStringList& comPorts,
                        const PortOpener& open);

// The present cable nodes as the window's look at the cable takes them: a
// device each, with its COM name as its port when its driver made one, and
// otherwise, in the interface's problem, what stops it and the fix.
std::vector<UsbCableDevice> PresentDevices(const std::vector<CableNode>& nodes);

} // namespace WindowsCableRules
