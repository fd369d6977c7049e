#include "link/LinkError.h"

#include <windows.h>

namespace {

// The system's message for code in English-neutral UTF-8, without its line
// break; empty when the system has none.
std::string SystemText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer != nullptr) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        if (size > 0) {
            text.resize(static_cast<std::size_t>(size));
            WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), size, nullptr, nullptr);
        }
    }
    if (buffer != nullptr) {
        LocalFree(buffer);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

} // namespace

LinkError LinkError::FromSystemCode(int code) {
    const DWORD systemCode = static_cast<DWORD>(code);
    LinkError error{LinkErrorKind::Other, code, SystemText(systemCode)};
    switch (systemCode) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_UNIT:
        error.kind = LinkErrorKind::NotFound;
        break;
    // A serial port opened without sharing refuses every other opener with
    // access denied: on Windows that means another program holds it.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        error.kind = LinkErrorKind::InUse;
        break;
    case ERROR_BROKEN_PIPE:
    case ERROR_NOT_READY:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_GEN_FAILURE:
        error.kind = LinkErrorKind::HungUp;
        break;
    // The driver's own read or write limit: Windows' serial driver completes
    // such a transfer short, Wine fails it with ERROR_TIMEOUT.
    case ERROR_SEM_TIMEOUT:
    case ERROR_TIMEOUT:
    case WAIT_TIMEOUT:
        error.kind = LinkErrorKind::TimedOut;
        break;
    default:
        break;
    }
    return error;
}
