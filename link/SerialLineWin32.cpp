#include "SerialLine.h"

#include <windows.h>

#include <climits>

namespace {

HANDLE HandleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// CreateFileW takes wide text. Empty for a name that is not valid UTF-8 or
// holds a NUL, which would cut the name short and open some other device.
std::wstring Widen(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX) ||
        text.find('\0') != std::string::npos) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length) != length) {
        return {};
    }
    return wide;
}

// Raw 8N1 at the link's speed. The driver's time-outs are all 0, so a read
// waits for every byte it asked for; Read applies the caller's limit itself.
// The protocols send 0x11 and 0x13 as ordinary data and a pulled cable must
// not stall the line, so no flow control of any kind; the modem lines are
// left as the driver has them (a pseudo-terminal under Wine has none).
bool ConfigureLine(HANDLE port) {
    COMMTIMEOUTS timeouts{};
    if (!SetCommTimeouts(port, &timeouts)) {
        return false;
    }
    DCB settings{};
    settings.DCBlength = sizeof settings;
    if (!GetCommState(port, &settings)) {
        return false;
    }
    settings.BaudRate = CBR_19200;
    settings.ByteSize = 8;
    settings.Parity = NOPARITY;
    settings.StopBits = ONESTOPBIT;
    settings.fBinary = TRUE;
    settings.fParity = FALSE;
    settings.fOutX = FALSE;
    settings.fInX = FALSE;
    settings.fOutxCtsFlow = FALSE;
    settings.fOutxDsrFlow = FALSE;
    settings.fDsrSensitivity = FALSE;
    settings.fErrorChar = FALSE;
    settings.fNull = FALSE;
    // With abort-on-error a single framing error would fail every later read
    // until somebody clears it.
    settings.fAbortOnError = FALSE;
    if (settings.fRtsControl == RTS_CONTROL_HANDSHAKE || settings.fRtsControl == RTS_CONTROL_TOGGLE) {
        settings.fRtsControl = RTS_CONTROL_ENABLE;
    }
    if (settings.fDtrControl == DTR_CONTROL_HANDSHAKE) {
        settings.fDtrControl = DTR_CONTROL_ENABLE;
    }
    return SetCommState(port, &settings) != FALSE;
}

// The completion event of one read or write: manual reset, not signalled.
class CompletionEvent {
public:
    CompletionEvent() : event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~CompletionEvent() {
        if (event != nullptr) {
            CloseHandle(event);
        }
    }
    CompletionEvent(const CompletionEvent&) = delete;
    CompletionEvent& operator=(const CompletionEvent&) = delete;

    HANDLE Handle() const { return event; }

private:
    HANDLE event;
};

enum class Started { Done, Pending, Failed };

// What an overlapped ReadFile or WriteFile said when it was started. Windows
// may complete a transfer at once; Wine always reports it pending.
Started StartResult(BOOL startedOk) {
    if (startedOk) {
        return Started::Done;
    }
    return GetLastError() == ERROR_IO_PENDING ? Started::Pending : Started::Failed;
}

} // namespace

SerialLine::~SerialLine() {
    Close();
}

bool SerialLine::FailWithSystemError() {
    return Fail(LinkError::FromSystemCode(static_cast<int>(GetLastError())));
}

std::string SerialLine::DeviceNameFor(const std::string& portName) {
    // COM10 and above only open under the device namespace prefix, so every
    // short name gets it.
    if (portName.rfind("\\\\", 0) == 0) {
        return portName;
    }
    return "\\\\.\\" + portName;
}

bool SerialLine::Open(const std::string& deviceName) {
    if (IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::InUse));
    }
    const std::wstring name = Widen(deviceName);
    if (name.empty()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    // Share mode 0: nobody else may open the port while we hold it.
    const HANDLE port = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        return FailWithSystemError();
    }
    if (!ConfigureLine(port)) {
        // Not a serial port, or one that refuses our settings.
        const DWORD configureError = GetLastError();
        CloseHandle(port);
        return Fail(LinkError::FromSystemCode(static_cast<int>(configureError)));
    }
    handle = reinterpret_cast<std::intptr_t>(port);
    // Whatever waited on the line belongs to nobody now.
    Purge();
    return Succeed();
}

void SerialLine::Close() {
    if (!IsOpen()) {
        return;
    }
    CloseHandle(HandleOf(handle));
    handle = InvalidHandle;
}

bool SerialLine::Purge() {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    return PurgeComm(HandleOf(handle), PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR) != FALSE
               ? Succeed()
               : FailWithSystemError();
}

bool SerialLine::Read(std::uint8_t* destination, std::size_t count, int timeoutMs) {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    if (count > MAXDWORD) {
        return Fail(LinkError::Of(LinkErrorKind::Other));
    }
    if (count == 0) {
        return Succeed();
    }
    const CompletionEvent completion;
    if (completion.Handle() == nullptr) {
        return FailWithSystemError();
    }
    const HANDLE port = HandleOf(handle);
    OVERLAPPED operation{};
    operation.hEvent = completion.Handle();
    const DWORD wanted = static_cast<DWORD>(count);

    const Started started = StartResult(ReadFile(port, destination, wanted, nullptr, &operation));
    if (started == Started::Failed) {
        return FailWithSystemError(); // the cable is gone (a hang-up reads as ERROR_NOT_READY)
    }
    if (started == Started::Pending) {
        const DWORD limit = timeoutMs > 0 ? static_cast<DWORD>(timeoutMs) : 0;
        if (WaitForSingleObject(completion.Handle(), limit) != WAIT_OBJECT_0) {
            // The read still writes into destination and operation: it must
            // have ended before either goes away. Bytes it got do not count.
            DWORD ignored = 0;
            CancelIoEx(port, &operation);
            GetOverlappedResult(port, &operation, &ignored, TRUE);
            return Fail(LinkError::Of(LinkErrorKind::TimedOut));
        }
    }
    // Every failure here is a lost link: a hang-up fails a pending read with
    // ERROR_BROKEN_PIPE.
    DWORD transferred = 0;
    if (!GetOverlappedResult(port, &operation, &transferred, FALSE)) {
        return FailWithSystemError();
    }
    return transferred == wanted ? Succeed() : Fail(LinkError::Of(LinkErrorKind::TimedOut));
}

bool SerialLine::Write(const std::uint8_t* source, std::size_t count) {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    if (count > MAXDWORD) {
        return Fail(LinkError::Of(LinkErrorKind::Other));
    }
    if (count == 0) {
        return Succeed();
    }
    const CompletionEvent completion;
    if (completion.Handle() == nullptr) {
        return FailWithSystemError();
    }
    const HANDLE port = HandleOf(handle);
    OVERLAPPED operation{};
    operation.hEvent = completion.Handle();
    const DWORD wanted = static_cast<DWORD>(count);

    if (StartResult(WriteFile(port, source, wanted, nullptr, &operation)) == Started::Failed) {
        return FailWithSystemError();
    }
    // Writes have no limit: the line drains at its own pace.
    DWORD transferred = 0;
    if (!GetOverlappedResult(port, &operation, &transferred, TRUE)) {
        return FailWithSystemError();
    }
    return transferred == wanted ? Succeed() : Fail(LinkError::Of(LinkErrorKind::HungUp));
}
