#include "link/ComPortDevices.h"
#include "link/ComPortFacts.h"
#include "link/PortSource.h"

void SetupApiPortSource::EnumeratePorts(std::vector<SSerInfo>& list) {
    std::vector<ComPortDevice> devices;
    EnumerateComPortDevices(devices);
    for (const ComPortDevice& device : devices) {
        list.push_back(ComPortFacts::Describe(QString::fromStdWString(device.interfacePath),
                                              QString::fromStdWString(device.friendlyName),
                                              QString::fromStdWString(device.portName)));
    }
}

std::unique_ptr<PortSource> MakeSystemPortSource() {
    return std::make_unique<SetupApiPortSource>();
}
