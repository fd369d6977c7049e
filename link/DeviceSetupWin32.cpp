#include "link/DeviceSetupWin32.h"

#include <cstddef>
#include <vector>

namespace {

// The registry value is text of any length the driver chose; a COM name is
// short, and a longer value is no port name this program can use.
constexpr DWORD LongestPortNameBytes = 256 * sizeof(wchar_t);

// A zero-filled buffer with room for a terminating NUL beyond the size the
// system asked for, so a text it fills is always terminated.
std::vector<std::byte> ZeroedBuffer(DWORD size) {
    return std::vector<std::byte>(std::size_t{size} + sizeof(wchar_t), std::byte{0});
}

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

} // namespace

std::wstring DeviceTextProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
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

std::wstring DevicePortName(HDEVINFO set, SP_DEVINFO_DATA& device) {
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
