#pragma once

#include "link/LinkError.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

// The operating system's side of the link cable's port, one implementation
// file per system (CMake picks it): exclusive, raw 19200 baud 8N1, no flow
// control, no character translation. It knows nothing of the toolkit, so the
// Windows file also builds with a bare cross compiler. Every failure is a
// false result, and LastError says why; nothing throws, nothing is logged.
class SerialLine {
public:
    SerialLine() = default;
    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // The system's device name for a port name (UTF-8), for example
    // "/dev/ttyUSB0" for "ttyUSB0" or "\\.\COM3" for "COM3". A name that
    // already is a full device name is kept as it is.
    static std::string DeviceNameFor(const std::string& portName);

    // Opens and configures the device of that name (UTF-8) and discards what
    // waited on the line. Fails on an already open line and leaves it as it is.
    bool Open(const std::string& deviceName);
    // Closing a closed line does nothing.
    void Close();
    bool IsOpen() const { return handle != InvalidHandle; }
    // Throws away whatever is pending in either direction.
    bool Purge();
    // True only when exactly count bytes arrived within timeout; bytes that
    // arrived before a failure stay in destination but do not count. A hang-up
    // fails at once instead of waiting out the limit.
    bool Read(std::uint8_t* destination, std::size_t count, std::chrono::milliseconds timeout);
    // True only when all count bytes were written. Where the system lets the
    // driver limit a write (Windows), a stuck driver fails it after about a
    // second plus a millisecond a byte; elsewhere it waits without a limit.
    bool Write(const std::uint8_t* source, std::size_t count);

    // Why the last Open, Read, Write or Purge failed; None after a success.
    const LinkError& LastError() const { return lastError; }

private:
    bool Fail(LinkError error) {
        lastError = std::move(error);
        return false;
    }
    bool FailWithSystemError();
    bool Succeed() {
        lastError = {};
        return true;
    }

    LinkError lastError;
    // A file descriptor or a Windows handle; both systems use -1 for none.
    static constexpr std::intptr_t InvalidHandle = -1;
    std::intptr_t handle = InvalidHandle;
    // Windows: the read limit the driver holds now, so that it is set only
    // when a read asks for another; below 0 when unknown. Unused elsewhere.
    [[maybe_unused]] int driverReadLimitMs = -1;
};
