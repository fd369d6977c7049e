#pragma once

#include "link/SSerInfo.h"
#include "link/SerialLine.h"

#include <QString>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The link cable's serial port: exclusive, raw, 19200 baud 8N1. Every
// operation reports failure as false, and LastError says why; nothing throws
// and nothing is logged.
// The object takes no locks: LinkState serialises its users.
class CSerialPort {
public:
    static constexpr int RxBufferSize = 512;
    static constexpr std::chrono::milliseconds EchoTimeout{500};
    // The most bytes one Read or Write moves: the protocols count in bytes.
    static constexpr std::size_t MaxTransfer = 255;
    // How many bytes may stand before an echo and be skipped: a byte the
    // bridge still held after the purge, or a short burst of noise.
    static constexpr std::size_t MaxStrayBytes = 4;

    // How the echo of bytes just written turned out.
    enum class EchoResult {
        Matched,    // found whole, after at most MaxStrayBytes other bytes
        Mismatched, // bytes came back, but not what was sent
        Missing,    // the echo did not come back whole within the limit
    };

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
    // True only when exactly count bytes arrived within timeout. A hang-up
    // (cable pulled) fails at once instead of waiting out the limit. A count
    // above MaxTransfer fails without touching the line; 0 bytes always
    // arrive on an open port.
    bool Read(std::uint8_t* destination, std::size_t count, std::chrono::milliseconds timeout);
    // True only when all count bytes were written; waits without a limit. A
    // count above MaxTransfer fails without touching the line.
    bool Write(const std::uint8_t* source, std::size_t count);
    // Finds the echo of sent in what arrives within timeout, skipping up to
    // MaxStrayBytes bytes before it, and compares it with what was sent. It
    // reads nothing beyond the echo, so the device's answer stays on the line.
    EchoResult ReadEcho(std::span<const std::uint8_t> sent, std::chrono::milliseconds timeout);
    // How the echo of bytes just written and the device's one-byte answer
    // to them turned out.
    struct AnswerResult {
        enum class Outcome {
            Answered,    // the expected byte came after the echo
            NotAnswered, // the echo came back, the expected byte did not
            EchoMissing, // fewer bytes than the echo has came back, or the line went away
        };
        Outcome outcome = Outcome::EchoMissing;
        // Whether the echo came back unchanged (AnswerSearch::Echo).
        bool echoExact = false;
        // The bytes could be read both as answered and as not answered.
        bool uncertain = false;
    };
    // Finds the echo of sent within echoTimeout (up to MaxStrayBytes bytes
    // before it), then waits up to answerTimeout from the echo's arrival for
    // the byte answer, passing over any other byte: the answer decides, and a
    // stray byte is never taken for a refusal.
    AnswerResult ReadAnswer(std::span<const std::uint8_t> sent, std::uint8_t answer,
                            std::chrono::milliseconds echoTimeout, std::chrono::milliseconds answerTimeout);
    // Purge, the command byte, and its echo within EchoTimeout (found as
    // ReadEcho finds it) into the start of rxBuffer. False when the echo does
    // not come or is not the command byte; rxBuffer is then left alone.
    bool SendCommand(std::uint8_t command);
    // Reads and throws away whatever arrives until nothing has come for
    // quiet, or limit has passed. Before an attempt is repeated: a late
    // answer to the last one must not pass for the answer to the next. False
    // when the line did not fall quiet in time (or is gone).
    bool AwaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);

    // The platform's name for a port: "/dev/" + comName on POSIX systems,
    // "\\.\" + comName on Windows, or comName itself when it already is a
    // full device name.
    static QString DeviceNameFor(const QString& comName);

    // Why the last operation on the line failed; None after a success.
    const LinkError& LastError() const { return line.LastError(); }
    // The name the last Open was given, whether it opened or not.
    const QString& LastOpenName() const { return lastOpenName; }

    std::vector<SSerInfo> portList;
    std::array<std::uint8_t, RxBufferSize> rxBuffer{};

private:
    SerialLine line;
    QString lastOpenName;
};
