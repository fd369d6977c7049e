#pragma once

#include <functional>
#include <string>
#include <vector>

// One USB device node that Windows keeps for a device, plugged in now or
// remembered from before, as the device-setup service and the configuration
// manager describe it. Kept free of the toolkit so that the system glue
// builds with a bare cross compiler; diag/WindowsCableRules.h reads it.
struct CableNode {
    // For example USB\VID_10C4&PID_EA60\0001: the USB identifiers and, when
    // the device has one, its serial number.
    std::wstring instanceId;
    // The friendly name ("USB to UART Bridge (COM3)"), else the description
    // the driver or the device gave.
    std::wstring description;
    // The service of the driver installed for it; empty when none is.
    std::wstring service;
    // The PortName value of the device's hardware key ("COM3"): the COM name
    // a serial driver gave it, kept while the device is away.
    std::wstring portName;
    bool present = false; // plugged in now, else remembered from before
    bool started = false; // its driver runs (a present device only)
    // The configuration manager's problem code (Device Manager's "code 28"):
    // 0 when it reports none.
    unsigned long problem = 0;
};

// Which nodes to list: the plugged-in ones alone (a quick look, as the
// window takes every second), or those remembered from before too (which
// tell under which COM name a cable was seen).
enum class NodeScope { Present, PresentAndRemembered };

// Appends every USB device node in scope whose instance id the filter takes,
// in the order the system lists them. A failed query leaves the list as it
// was.
void ListCableNodes(NodeScope scope, const std::function<bool(const std::wstring& instanceId)>& wanted,
                    std::vector<CableNode>& nodes);
