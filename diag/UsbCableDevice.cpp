/*
 * Collects a cable device's serial device names across its interfaces, and finds the problem text
 * the window's hint should show.
 */
#include "diag/UsbCableDevices.h"

QStringList UsbCableDevice::Ttys() const {
    QStringList all;
    for (const UsbInterface& interface : interfaces) {
        all += interface.ttys;
    }
    return all;
}

QString CableProblemHint(const std::vector<UsbCableDevice>& devices) {
    for (const UsbCableDevice& device : devices) {
        // A device that has any serial device is skipped even when one of its interfaces carries a
        // problem.
        if (!device.Ttys().isEmpty()) {
            continue;
        }
        for (const UsbInterface& interface : device.interfaces) {
            if (!interface.problem.isEmpty()) {
                return interface.problem;
            }
        }
    }
    return {};
}
