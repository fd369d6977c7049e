#pragma once

#include "SSerInfo.h"
#include "SerialLine.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The link cable's serial port: exclusive, raw, 19200 baud 8N1. Every
// operation reports failure as false, and LastError says why; nothing throws
// and nothing is logged.
// The object takes no locks: LinkState serialises its users.
class CSerialPort {
public:
    static constexpr int RxBufferSize = 512;
    static constexpr int EchoTimeoutMs = 500;
    // The most bytes one Read or Write moves: the protocols count in bytes.
    static constexpr std::size_t MaxTransfer = 255;

    CSerialPort() = default;
    ~CSerialPort() = default;
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens the port named like "ttyUSB0" or "COM3" (the platform's device
    // prefix is put in front) or given as a full device name. Fails on an
    // already open port.
    bool Open(const QString& comName);
    // Closing a closed port does nothing.
    void Close();
    bool IsOpen() const;
    // Throws away whatever is pending in either direction.
    bool Purge();
    // True only when exactly count bytes arrived within timeoutMs. A hang-up
    // (cable pulled) fails at once instead of waiting out the limit. A count
    // above MaxTransfer fails without touching the line; 0 bytes always
    // arrive on an open port.
    bool Read(std::uint8_t* destination, std::size_t count, int timeoutMs);
    // True only when all count bytes were written; waits without a limit. A
    // count above MaxTransfer fails without touching the line.
    bool Write(const std::uint8_t* source, std::size_t count);
    // Purge, the command byte, and its echo within EchoTimeoutMs into the start
    // of rxBuffer. The echo's value is not compared with the command.
    bool SendCommand(std::uint8_t command);

    // The platform's name for a port: "/dev/" + comName on POSIX systems,
    // "\\.\" + comName on Windows, or comName itself when it already is a
    // full device name.
    static QString DeviceNameFor(const QString& comName);

    // Why the last operation on the line failed; None after a success.
    const LinkError& LastError() const { return line.LastError(); }

    std::vector<SSerInfo> portList;
    std::array<std::uint8_t, RxBufferSize> rxBuffer{};

private:
    SerialLine line;
};
