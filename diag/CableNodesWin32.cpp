#include "diag/CableNodes.h"

#include "link/DeviceSetupWin32.h"

// The configuration-manager header builds on windows.h.
#include <cfgmgr32.h>

namespace {

// A machine remembers some hundreds of USB devices at most; a device set
// that keeps answering past this many members is broken, and a diagnosis
// must not hang on it.
constexpr DWORD MostMembers = 16384;

// Instance ids are at most 200 characters (MAX_DEVICE_ID_LEN).
constexpr DWORD LongestInstanceId = 256;

std::wstring InstanceId(HDEVINFO set, SP_DEVINFO_DATA& device) {
    wchar_t id[LongestInstanceId] = {};
    if (!SetupDiGetDeviceInstanceIdW(set, &device, id, LongestInstanceId - 1, nullptr)) {
        return {};
    }
    return id;
}

// Whether the node is plugged in, its driver runs and what problem the
// configuration manager reports. A node the manager does not find in the
// tree of present devices is one remembered from before.
void ReadStatus(SP_DEVINFO_DATA& device, CableNode& node) {
    ULONG status = 0;
    ULONG problem = 0;
    if (CM_Get_DevNode_Status(&status, &problem, device.DevInst, 0) != CR_SUCCESS) {
        node.present = false;
        return;
    }
    node.present = true;
    node.started = (status & DN_STARTED) != 0;
    node.problem = (status & DN_HAS_PROBLEM) != 0 ? problem : 0;
}

} // namespace

void ListCableNodes(NodeScope scope, const std::function<bool(const std::wstring& instanceId)>& wanted,
                    std::vector<CableNode>& nodes) {
    // The USB device nodes the system keeps: without DIGCF_PRESENT the set
    // holds the ones remembered from before too.
    const DeviceInfoSet devices(SetupDiGetClassDevsW(
        nullptr, L"USB", nullptr, DIGCF_ALLCLASSES | (scope == NodeScope::Present ? DIGCF_PRESENT : 0)));
    if (!devices.IsValid()) {
        return;
    }
    for (DWORD index = 0; index < MostMembers; ++index) {
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        if (!SetupDiEnumDeviceInfo(devices.Handle(), index, &device)) {
            if (GetLastError() == ERROR_NO_MORE_ITEMS) {
                return;
            }
            continue; // this member is unreadable; the next may not be
        }
        CableNode node;
        node.instanceId = InstanceId(devices.Handle(), device);
        if (node.instanceId.empty() || !wanted(node.instanceId)) {
            continue;
        }
        node.description = DeviceTextProperty(devices.Handle(), device, SPDRP_FRIENDLYNAME);
        if (node.description.empty()) {
            node.description = DeviceTextProperty(devices.Handle(), device, SPDRP_DEVICEDESC);
        }
        node.service = DeviceTextProperty(devices.Handle(), device, SPDRP_SERVICE);
        node.portName = DevicePortName(devices.Handle(), device);
        ReadStatus(device, node);
        nodes.push_back(std::move(node));
    }
}
