#pragma once

// What the Windows serial layer asks of the driver, as plain decisions that
// need no Windows header: the time-out record before each read and the line
// settings record at open. SerialLineWin32.cpp applies them to COMMTIMEOUTS
// and DCB; the tests apply them to records of the same member names on any
// system and check every member.

#include <cstddef>
#include <cstdint>

namespace CommSettings {

// Windows' values for the members set below (winbase.h; the Windows file
// checks them against the real macros at compile time).
inline constexpr std::uint32_t BaudRate19200 = 19200;   // CBR_19200
inline constexpr std::uint8_t NoParity = 0;              // NOPARITY
inline constexpr std::uint8_t OneStopBit = 0;            // ONESTOPBIT
inline constexpr unsigned DtrControlEnable = 1;          // DTR_CONTROL_ENABLE
inline constexpr unsigned RtsControlEnable = 1;          // RTS_CONTROL_ENABLE
inline constexpr std::uint32_t NoIntervalLimit = 0xFFFFFFFF; // MAXDWORD

inline constexpr char XonChar = 0x11;
inline constexpr char XoffChar = 0x13;
// Flow control is off, so the limits only have to be values every driver
// accepts: below the 4096-byte input queue drivers default to, with room
// between them.
inline constexpr std::uint16_t XonLimit = 2048;
inline constexpr std::uint16_t XoffLimit = 512;

// A write may take about 1 ms per byte (19200 baud needs 0.52) plus a second
// for a slow bridge; past that the driver is stuck, and the write fails
// instead of blocking for good.
inline constexpr std::uint32_t WriteLimitPerByteMs = 1;
inline constexpr std::uint32_t WriteLimitBaseMs = 1000;
// How long past the driver's own limit a transfer is waited for before it is
// cancelled: the driver ends it itself, the cancel only guards against a
// driver that ignores its time-outs.
inline constexpr std::uint32_t BackstopSlackMs = 100;

// The driver's read limit for a caller's limit: the read ends when the count
// has arrived or the limit has passed, with what arrived taken from the
// driver's queue either way. A limit of 0 or less returns at once with what
// is queued (the interval-only form; all-zero would mean no limit at all).
template <class Timeouts>
void SetReadLimit(Timeouts& timeouts, int readLimitMs) {
    const bool atOnce = readLimitMs <= 0;
    timeouts.ReadIntervalTimeout = atOnce ? NoIntervalLimit : 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = atOnce ? 0 : static_cast<std::uint32_t>(readLimitMs);
}

// The whole time-out record at open: the write limit, and a read limit the
// first Read replaces.
template <class Timeouts>
void SetTimeouts(Timeouts& timeouts, int readLimitMs) {
    SetReadLimit(timeouts, readLimitMs);
    timeouts.WriteTotalTimeoutMultiplier = WriteLimitPerByteMs;
    timeouts.WriteTotalTimeoutConstant = WriteLimitBaseMs;
}

// How long Read waits for its completion before cancelling the read.
inline std::uint32_t ReadBackstopMs(int readLimitMs) {
    return (readLimitMs > 0 ? static_cast<std::uint32_t>(readLimitMs) : 0) + BackstopSlackMs;
}

// How long Write waits for its completion before cancelling the write; count
// is at most a DWORD's range.
inline std::uint32_t WriteBackstopMs(std::uint32_t count) {
    const std::uint64_t limit = std::uint64_t{count} * WriteLimitPerByteMs + WriteLimitBaseMs + BackstopSlackMs;
    return limit < NoIntervalLimit ? static_cast<std::uint32_t>(limit) : NoIntervalLimit - 1;
}

// Every member of the line settings record that affects the line, whatever
// the driver reported: raw 19200 8N1, no flow control of any kind (the
// protocols send 0x11 and 0x13 as data, and a pulled cable must not stall the
// line), DTR and RTS on as the Linux layer leaves them, distinct XON/XOFF
// characters (SetCommState refuses equal ones, which some virtual drivers
// report) and no character replaced or acted on.
template <class Dcb>
void SetLineSettings(Dcb& settings) {
    settings.BaudRate = BaudRate19200;
    settings.ByteSize = 8;
    settings.Parity = NoParity;
    settings.StopBits = OneStopBit;
    settings.fBinary = 1;
    settings.fParity = 0;
    settings.fOutxCtsFlow = 0;
    settings.fOutxDsrFlow = 0;
    settings.fDtrControl = DtrControlEnable;
    settings.fDsrSensitivity = 0;
    settings.fTXContinueOnXoff = 1;
    settings.fOutX = 0;
    settings.fInX = 0;
    settings.fErrorChar = 0;
    settings.fNull = 0;
    settings.fRtsControl = RtsControlEnable;
    // With abort-on-error a single framing error would fail every later read
    // until somebody clears it.
    settings.fAbortOnError = 0;
    settings.XonLim = XonLimit;
    settings.XoffLim = XoffLimit;
    settings.XonChar = XonChar;
    settings.XoffChar = XoffChar;
    settings.ErrorChar = 0;
    settings.EofChar = 0;
    settings.EvtChar = 0;
}

} // namespace CommSettings
