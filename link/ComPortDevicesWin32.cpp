#include "link/ComPortDevices.h"

#include <windows.h>

#include <setupapi.h>

#include <cstddef>
#include <optional>

namespace {

// A machine has a handful of COM ports; a device set that keeps answering
// past this many members is broken, and the monitor must not hang on it.
constexpr DWORD MostMembers = 4096;

// The published interface class of COM ports.
constexpr GUID ComPortInterfaceClass = {0x86E0D1E0, 0x8089, 0x11D0, {0x9C, 0xE4, 0x08, 0x00, 0x3E, 0x30, 0x1F, 0x73}};

// Releases the device set however the enumeration ends.
class DeviceSet {
public:
    DeviceSet()
        : set(SetupDiGetClassDevsW(&ComPortInterfaceClass, nullptr, nullptr,
                                   DIGCF_PRESENT | DIGCF_DEVICEINTERFACE)) {}
    ~DeviceSet() {
        if (IsValid()) {
            SetupDiDestroyDeviceInfoList(set);
        }
    }
    DeviceSet(const DeviceSet&) = delete;
    DeviceSet& operator=(const DeviceSet&) = delete;

    bool IsValid() const { return set != INVALID_HANDLE_VALUE; }
    HDEVINFO Handle() const { return set; }

private:
    HDEVINFO set;
};

// A zero-filled buffer with room for a terminating NUL beyond the size the
// system asked for, so a text it fills is always terminated.
std::vector<std::byte> ZeroedBuffer(DWORD size) {
    return std::vector<std::byte>(std::size_t{size} + sizeof(wchar_t), std::byte{0});
}

// The interface's path, and the device that owns it in owner.
std::optional<std::wstring> InterfacePath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& interfaceData,
                                          SP_DEVINFO_DATA& owner) {
    DWORD size = 0;
    SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
        return std::nullopt;
    }
    std::vector<std::byte> buffer = ZeroedBuffer(size);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    // The size of the record's fixed part, not of the buffer.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    owner.cbSize = sizeof owner;
    if (!SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, detail, size, nullptr, &owner)) {
        return std::nullopt;
    }
    return std::wstring(detail->DevicePath);
}

std::optional<std::wstring> FriendlyName(HDEVINFO set, SP_DEVINFO_DATA& device) {
    DWORD size = 0;
    SetupDiGetDeviceRegistryPropertyW(set, &device, SPDRP_FRIENDLYNAME, nullptr, nullptr, 0, &size);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<std::byte> buffer = ZeroedBuffer(size);
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, SPDRP_FRIENDLYNAME, nullptr,
                                           reinterpret_cast<BYTE*>(buffer.data()), size, nullptr)) {
        return std::nullopt;
    }
    return std::wstring(reinterpret_cast<const wchar_t*>(buffer.data()));
}

// The registry value is text of any length the driver chose; a COM name is
// short, and a longer value is no port name this program can use.
constexpr DWORD LongestPortNameBytes = 256 * sizeof(wchar_t);

// Closes the device's registry key however the read ends.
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

// The port's name as its driver recorded it in the device's hardware key.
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
    // The stored text need not end in a NUL: the buffer's spare one does.
    std::vector<std::byte> buffer = ZeroedBuffer(size);
    if (RegQueryValueExW(key.Handle(), L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    return std::wstring(reinterpret_cast<const wchar_t*>(buffer.data()));
}

} // namespace

void EnumerateComPortDevices(std::vector<ComPortDevice>& list) {
    const DeviceSet devices;
    if (!devices.IsValid()) {
        return;
    }
    for (DWORD index = 0; index < MostMembers; ++index) {
        SP_DEVICE_INTERFACE_DATA interfaceData{};
        interfaceData.cbSize = sizeof interfaceData;
        if (!SetupDiEnumDeviceInterfaces(devices.Handle(), nullptr, &ComPortInterfaceClass, index,
                                         &interfaceData)) {
            if (GetLastError() == ERROR_NO_MORE_ITEMS) {
                return;
            }
            continue; // this member is unreadable; the next may not be
        }
        SP_DEVINFO_DATA owner{};
        const std::optional<std::wstring> path = InterfacePath(devices.Handle(), interfaceData, owner);
        if (!path || path->empty()) {
            continue;
        }
        const std::optional<std::wstring> name = FriendlyName(devices.Handle(), owner);
        if (name && !name->empty()) {
            list.push_back(ComPortDevice{*path, *name, RegistryPortName(devices.Handle(), owner)});
        }
    }
}
