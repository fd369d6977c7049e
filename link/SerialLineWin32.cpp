#include "link/SerialLine.h"

#include "link/CommSettings.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>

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

static_assert(CommSettings::BaudRate19200 == CBR_19200 && CommSettings::NoParity == NOPARITY &&
              CommSettings::OneStopBit == ONESTOPBIT && CommSettings::DtrControlEnable == DTR_CONTROL_ENABLE &&
              CommSettings::RtsControlEnable == RTS_CONTROL_ENABLE && CommSettings::NoIntervalLimit == MAXDWORD);

// The driver times every read and write itself (CommSettings.h says how);
// the time-outs are written whole, the line settings record too: nothing the
// driver or an earlier program left is kept but the fields no driver acts on.
bool SetDriverTimeouts(HANDLE port, int readLimitMs) {
    COMMTIMEOUTS timeouts{};
    CommSettings::SetTimeouts(timeouts, readLimitMs);
    return SetCommTimeouts(port, &timeouts) != FALSE;
}

bool ConfigureLine(HANDLE port, int readLimitMs) {
    if (!SetDriverTimeouts(port, readLimitMs)) {
        return false;
    }
    DCB settings{};
    settings.DCBlength = sizeof settings;
    if (!GetCommState(port, &settings)) {
        return false;
    }
    CommSettings::SetLineSettings(settings);
    return SetCommState(port, &settings) != FALSE;
}

// Waits for an overlapped transfer for at most limitMs. When it has not
// completed by then, cancels it and waits for its end, since it still writes
// into the caller's buffer and the operation record: false.
bool Completed(HANDLE port, OVERLAPPED& operation, DWORD limitMs) {
    if (WaitForSingleObject(operation.hEvent, limitMs) == WAIT_OBJECT_0) {
        return true;
    }
    DWORD ignored = 0;
    CancelIoEx(port, &operation);
    GetOverlappedResult(port, &operation, &ignored, TRUE);
    return false;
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
    constexpr int InitialReadLimitMs = 0;
    if (!ConfigureLine(port, InitialReadLimitMs)) {
        // Not a serial port, or one that refuses our settings.
        LinkError error = LinkError::FromSystemCode(static_cast<int>(GetLastError()));
        CloseHandle(port);
        // Access denied means another holder only when the open is refused;
        // here the handle is ours and the device refuses to act as a port
        // (Wine's NUL device answers so).
        if (error.kind == LinkErrorKind::InUse) {
            error.kind = LinkErrorKind::Other;
        }
        return Fail(std::move(error));
    }
    handle = reinterpret_cast<std::intptr_t>(port);
    driverReadLimitMs = InitialReadLimitMs;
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
    driverReadLimitMs = -1;
}

bool SerialLine::Purge() {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    return PurgeComm(HandleOf(handle), PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR) != FALSE
               ? Succeed()
               : FailWithSystemError();
}

bool SerialLine::Read(std::uint8_t* destination, std::size_t count, std::chrono::milliseconds timeout) {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    if (count > MAXDWORD) {
        return Fail(LinkError::Of(LinkErrorKind::Other));
    }
    if (count == 0) {
        return Succeed();
    }
    const HANDLE port = HandleOf(handle);
    // The driver ends a read at its limit and hands over what arrived until
    // then. A cancelled read may leave such bytes in the driver's queue, where
    // a late echo would pass for the next reply; so the cancel is only the
    // backstop for a driver that ignores its limit.
    // The driver counts its limit in whole milliseconds of a DWORD; no read
    // here asks for anything near a day.
    constexpr std::chrono::milliseconds LongestLimit{std::numeric_limits<int>::max()};
    const int limitMs = static_cast<int>(std::clamp(timeout, std::chrono::milliseconds::zero(), LongestLimit).count());
    if (limitMs != driverReadLimitMs) {
        driverReadLimitMs = -1;
        if (!SetDriverTimeouts(port, limitMs)) {
            return FailWithSystemError();
        }
        driverReadLimitMs = limitMs;
    }
    const CompletionEvent completion;
    if (completion.Handle() == nullptr) {
        return FailWithSystemError();
    }
    OVERLAPPED operation{};
    operation.hEvent = completion.Handle();
    const DWORD wanted = static_cast<DWORD>(count);

    const Started started = StartResult(ReadFile(port, destination, wanted, nullptr, &operation));
    if (started == Started::Failed) {
        return FailWithSystemError(); // the cable is gone (a hang-up reads as ERROR_NOT_READY)
    }
    if (started == Started::Pending && !Completed(port, operation, CommSettings::ReadBackstopMs(limitMs))) {
        return Fail(LinkError::Of(LinkErrorKind::TimedOut));
    }
    // A hang-up fails a pending read with ERROR_BROKEN_PIPE; a driver that
    // reports its time-out as a failure says ERROR_SEM_TIMEOUT.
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

    const Started started = StartResult(WriteFile(port, source, wanted, nullptr, &operation));
    if (started == Started::Failed) {
        return FailWithSystemError();
    }
    // The driver's write limit ends a write the line does not take; the
    // cancel guards against a driver that ignores it.
    if (started == Started::Pending && !Completed(port, operation, CommSettings::WriteBackstopMs(wanted))) {
        return Fail(LinkError::Of(LinkErrorKind::TimedOut));
    }
    DWORD transferred = 0;
    if (!GetOverlappedResult(port, &operation, &transferred, FALSE)) {
        return FailWithSystemError();
    }
    return transferred == wanted ? Succeed() : Fail(LinkError::Of(LinkErrorKind::TimedOut));
}
