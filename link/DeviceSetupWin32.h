// What the Windows device-setup service tells of one device node, read the
// same careful way for the port listing and for the cable's diagnosis: every
// text in a buffer with a spare terminating NUL, every handle released on
// every way out. Windows only.
#pragma once

#include <windows.h>
// The device-setup header builds on windows.h.
#include <setupapi.h>

#include <string>

// A device information set, destroyed however the enumeration ends.
class DeviceInfoSet {
public:
    explicit DeviceInfoSet(HDEVINFO set) : set(set) {}
    ~DeviceInfoSet() {
        if (IsValid()) {
            SetupDiDestroyDeviceInfoList(set);
        }
    }
    DeviceInfoSet(const DeviceInfoSet&) = delete;
    DeviceInfoSet& operator=(const DeviceInfoSet&) = delete;

    bool IsValid() const { return set != INVALID_HANDLE_VALUE; }
    HDEVINFO Handle() const { return set; }

private:
    HDEVINFO set;
};

// A text property of the device's registry entry (SPDRP_FRIENDLYNAME,
// SPDRP_DEVICEDESC, SPDRP_SERVICE...); empty where it has none or it is no text.
std::wstring DeviceTextProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property);

// The COM name the port's driver recorded in the device's hardware key;
// empty where there is none or it is too long to be one.
std::wstring DevicePortName(HDEVINFO set, SP_DEVINFO_DATA& device);
