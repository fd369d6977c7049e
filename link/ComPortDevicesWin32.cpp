#include "link/ComPortDevices.h"

#include "link/DeviceSetupWin32.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace {

// A machine has a handful of COM ports; a device set that keeps answering
// past this many members is broken, and the monitor must not hang on it.
constexpr DWORD MostMembers = 4096;

// The published interface class of COM ports.
constexpr GUID ComPortInterfaceClass = {0x86E0D1E0, 0x8089, 0x11D0, {0x9C, 0xE4, 0x08, 0x00, 0x3E, 0x30, 0x1F, 0x73}};

// The interface's path, and the device that owns it in owner.
std::optional<std::wstring> InterfacePath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& interfaceData,
                                          SP_DEVINFO_DATA& owner) {
    DWORD size = 0;
    SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
        return std::nullopt;
    }
    // Room for a terminating NUL beyond the size the system asked for.
    std::vector<std::byte> buffer(std::size_t{size} + sizeof(wchar_t), std::byte{0});
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    // The size of the record's fixed part, not of the buffer.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    owner.cbSize = sizeof owner;
    if (!SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, detail, size, nullptr, &owner)) {
        return std::nullopt;
    }
    return std::wstring(detail->DevicePath);
}

} // namespace

void EnumerateComPortDevices(std::vector<ComPortDevice>& list) {
    const DeviceInfoSet devices(
        SetupDiGetClassDevsW(&ComPortInterfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE));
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
        const std::wstring name = DeviceTextProperty(devices.Handle(), owner, SPDRP_FRIENDLYNAME);
        if (!name.empty()) {
            list.push_back(ComPortDevice{*path, name, DevicePortName(devices.Handle(), owner)});
        }
    }
}
