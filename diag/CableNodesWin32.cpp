#include "diag/CableNodes.h"

#include <cstddef>
#include <windows.h>
// The device-setup and configuration-manager headers build on windows.h.
#include <cfgmgr32.h>
#include <setupapi.h>

namespace {

// A machine remembers some hundreds of USB devices at most; a device set
// that keeps answering past this many members is broken, and a diagnosis
// must not hang on it.
constexpr DWORD MostMembers = 16384;

// Instance ids are at most 200 characters (MAX_DEVICE_ID_LEN).
constexpr DWORD LongestInstanceId = 256;

// The registry value is text of any length the driver chose; a COM name is
// short, and a longer value is no port name.
constexpr DWORD LongestPortNameBytes = 256 * sizeof(wchar_t);

// The USB device nodes the system keeps: without DIGCF_PRESENT the set
// holds the ones remembered from before too.
class UsbDeviceSet {
public:
    explicit UsbDeviceSet(NodeScope scope)
        : set(SetupDiGetClassDevsW(nullptr, L"USB", nullptr,
                                   DIGCF_ALLCLASSES | (scope == NodeScope::Present ? DIGCF_PRESENT : 0))) {}
    ~UsbDeviceSet() {
        if (IsValid()) {
            SetupDiDestroyDeviceInfoList(set);
        }
    }
    UsbDeviceSet(const UsbDeviceSet&) = delete;
    UsbDeviceSet& operator=(const UsbDeviceSet&) = delete;

    bool IsValid() const { return set != INVALID_HANDLE_VALUE; }
    HDEVINFO Handle() const { return set; }

private:
    HDEVINFO set;
};

class DeviceKey {
public:
    DeviceKey(HDEVINFO set, SP_DEVINFO_DATA& device)
        : key(SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE)) {}
    ~DeviceKey() {
        if (IsValid()) {
            RegCloseKey(key);
        }
    }
    DeviceKey(const DeviceKey&) = delete;
    DeviceKey& operator=(const DeviceKey&) = delete;

    bool IsValid() const { return key != INVALID_HANDLE_VALUE && key != nullptr; }
    HKEY Handle() const { return key; }

private:
    HKEY key;
};

// A zero-filled buffer with room for a terminating NUL beyond the size the
// system asked for, so a text it fills is always terminated.
std::vector<std::byte> ZeroedBuffer(DWORD size) {
    return std::vector<std::byte>(std::size_t{size} + sizeof(wchar_t), std::byte{0});
}

std::wstring InstanceId(HDEVINFO set, SP_DEVINFO_DATA& device) {
    wchar_t id[LongestInstanceId] = {};
    if (!SetupDiGetDeviceInstanceIdW(set, &device, id, LongestInstanceId - 1, nullptr)) {
        return {};
    }
    return id;
}

std::wstring TextProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
    DWORD size = 0;
    SetupDiGetDeviceRegistryPropertyW(set, &device, property, nullptr, nullptr, 0, &size);
    if (size == 0) {
        return {};
    }
    std::vector<std::byte> buffer = ZeroedBuffer(size);
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type,
                                           reinterpret_cast<BYTE*>(buffer.data()), size, nullptr) ||
        type != REG_SZ) {
        return {};
    }
    return std::wstring(reinterpret_cast<const wchar_t*>(buffer.data()));
}

std::wstring RegistryPortName(HDEVINFO set, SP_DEVINFO_DATA& device) {
    const DeviceKey key(set, device);
    if (!key.IsValid()) {
        return {};
    }
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.Handle(), L"PortName", nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ || size == 0 || size > LongestPortNameBytes) {
        return {};
    }
    std::vector<std::byte> buffer = ZeroedBuffer(size);
    if (RegQueryValueExW(key.Handle(), L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    return std::wstring(reinterpret_cast<const wchar_t*>(buffer.data()));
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
    const UsbDeviceSet devices(scope);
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
        node.description = TextProperty(devices.Handle(), device, SPDRP_FRIENDLYNAME);
        if (node.description.empty()) {
            node.description = TextProperty(devices.Handle(), device, SPDRP_DEVICEDESC);
        }
        node.service = TextProperty(devices.Handle(), device, SPDRP_SERVICE);
        node.portName = RegistryPortName(devices.Handle(), device);
        ReadStatus(device, node);
        nodes.push_back(std::move(node));
    }
}
