// Windows: the cable's device nodes from the device-setup service, read by
// the rules in WindowsCableRules.cpp; each port the rules ask about is
// opened once as the program opens it.
#include "diag/CableDiagnosis.h"
#include "diag/CableNodes.h"
#include "diag/UsbCableDevices.h"
#include "diag/WindowsCableRules.h"
#include "link/PortSource.h"
#include "link/SerialLine.h"

namespace {

std::vector<CableNode> CableNodes(NodeScope scope) {
    std::vector<CableNode> nodes;
    ListCableNodes(
        scope,
        [](const std::wstring& instanceId) {
            return WindowsCableRules::CableIdsOfInstance(QString::fromStdWString(instanceId)).has_value();
        },
        nodes);
    return nodes;
}

LinkError OpenOnce(const QString& comName) {
    SerialLine line;
    if (!line.Open(comName.toStdString())) {
        return line.LastError();
    }
    line.Close();
    return LinkError{};
}

} // namespace

std::vector<UsbCableDevice> FindUsbCableDevices(const QString&) {
    return WindowsCableRules::PresentDevices(CableNodes(NodeScope::Present));
}

CableDiagnosis DiagnoseCable(const SystemRoots&) {
    std::vector<SSerInfo> ports;
    MakeSystemPortSource()->EnumeratePorts(ports);
    QStringList comPorts;
    for (const SSerInfo& port : ports) {
        comPorts << port.path;
    }
    return WindowsCableRules::Diagnose(CableNodes(NodeScope::PresentAndRemembered), comPorts, OpenOnce);
}
