#pragma once

#include <string>
#include <vector>

// One present device of Windows' COM-port interface class, as the
// device-setup service describes it. Kept free of the toolkit so that the
// system glue builds with a bare cross compiler.
struct ComPortDevice {
    // For example \\?\usb#vid_10c4&pid_ea60#0001#{86e0d1e0-8089-11d0-9ce4-08003e301f73}
    std::wstring interfacePath;
    // For example "USB to UART Bridge (COM3)"
    std::wstring friendlyName;
    // The PortName value of the device's own registry key, for example
    // "COM3"; empty when the key or the value is missing.
    std::wstring portName;
};

// Appends one entry per present device of the COM-port interface class that
// has both an interface path and a friendly name, in the order the system
// lists them. A failed query leaves the list as it was.
void EnumerateComPortDevices(std::vector<ComPortDevice>& list);
