#pragma once

#include "tools/devicesim/DeviceSimulator.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace devicesim {

// A device behind the link cable, as the simulator plays it: in its
// application it answers each command byte from a table that a test can
// change while the simulator runs; after the update handshake its loader
// takes packets, acknowledges them and writes them to its flash, as the
// real loaders do. Every setter is safe to call from any thread.
class SimulatedDevice {
public:
    enum class Kind { Esc, ProgramCard };
    // How an ESC's loader frames packets: colon records framed by their
    // byte count, or 24-byte blocks.
    enum class EscLoader { Records, Blocks };
    using Identification = std::array<std::uint8_t, 8>;

    // ESC: software version 1.2.0.5, hardware version 0x31 0x0A 0x02 0x01.
    static constexpr Identification DefaultEscIdentification{0x01, 0x02, 0x00, 0x05, 0x31, 0x0A, 0x02, 0x01};
    // Program Card: hardware version 0x50 0x43 0x01 0x02, software version
    // 0x01 0x02 0x03 0x00 (the two overlap in bytes 2 and 3).
    static constexpr Identification DefaultProgramCardIdentification{0x50, 0x43, 0x01, 0x02,
                                                                     0x03, 0x00, 0x00, 0x00};
    // A firmware image names its own software version: these four bytes and
    // the four version bytes after them. After a completed write the device
    // runs the new firmware and reports that version; an erased or
    // half-written device reports 0xFF 0xFF 0xFF 0xFF.
    static constexpr std::array<std::uint8_t, 4> VersionMarker{'Z', 'V', 'E', 'R'};

    // A fault of the loader at one packet, for the first `times` attempts.
    struct PacketFault {
        enum class What {
            WrongAck, // answers 0x00 instead of the acknowledgement
            NoAck,    // says nothing
            NoEcho,   // the cable echoes nothing of the packet, the device says nothing
            Noise,    // the first byte arrives (and echoes) garbled; the device refuses it
            Silence,  // from this packet on the device never answers again
            StrayByte, // a stray byte reaches the program just ahead of the echo;
                       // the device takes the packet as usual
            // The line back to the program only; the device gets every byte
            // right and takes the packet as usual:
            EchoChanged,    // one byte of the echo arrives changed (the third,
                            // or the last of a shorter packet)
            StrayBeforeAck, // a stray byte arrives between the echo and the
                            // device's answer
        };
        What what;
        int times = 1;
        std::uint8_t stray = 0xA5; // the byte StrayByte puts on the line
    };

    explicit SimulatedDevice(Kind kind);

    Kind DeviceKind() const { return kind; }

    // The answers for DeviceSimulator::SetResponder. It shares this device's
    // state, so it stays valid even when the simulator outlives this object.
    Responder MakeResponder() const;
    // The same device answering only while `addressed` says so; the bytes
    // it does not answer it does not see.
    std::optional<Reply> Receive(std::uint8_t byte);

    // The 8 bytes the device answers to 0xD7 (its identification query); this
    // replaces whatever answer 0xD7 had, keeping its delay.
    void SetIdentification(const Identification& bytes);
    Identification CurrentIdentification() const;
    // Overrides the answer to one command byte: wrong bytes, a late reply, a
    // short reply, or silence with std::nullopt. 0xD6 answers both as the
    // Fix Mode poll and as the first step of an update.
    void SetAnswer(std::uint8_t command, std::optional<Reply> reply);
    // The same for the later update handshake steps: 0x39 and the erase 0x31
    // of an ESC, the second step 0xD7 of a Program Card.
    void SetHandshakeAnswer(std::uint8_t command, std::optional<Reply> reply);
    void SetEscLoader(EscLoader loader);
    // How long the ESC's flash erase takes before it answers 0x01.
    void SetEraseTime(std::chrono::microseconds time);
    // The timing of every packet: the cable holds each byte's echo back by
    // echoDelay, and the loader takes writeTime after a packet's last byte to
    // write it before it answers (acknowledgement or refusal). A real loader
    // takes milliseconds per packet; the default answers at once.
    void SetPacketTiming(std::chrono::microseconds echoDelay, std::chrono::microseconds writeTime);
    // The next time the device receives this command byte, a stray byte
    // reaches the program just ahead of the command's echo. Once only.
    void SetStrayBeforeEcho(std::uint8_t command, std::uint8_t stray);
    // The next time the device receives this command byte, a stray byte
    // reaches the program between the command's echo and the device's reply
    // (also when the device does not reply). Once only.
    void SetStrayBeforeReply(std::uint8_t command, std::uint8_t stray);
    // The next time the device receives this command byte, its echo reaches
    // the program as echoed instead; the device got the command right. Once only.
    void SetEchoChangedOnReturn(std::uint8_t command, std::uint8_t echoed);
    // A fault at the packet with this index (0 is the first packet), counted
    // from the start of each transfer: a fault with times 1 strikes the
    // first transfer only.
    void SetPacketFault(int packetIndex, PacketFault fault);
    // Back to the answers and the identification of a fresh device of this
    // kind, with every count at zero and the flash empty.
    void Reset();
    // How often the device received this byte as a command.
    int CommandCount(std::uint8_t command) const;
    // How many stray bytes were put on the line ahead of an echo.
    int StrayBytesSent() const;

    // What the loader accepted and acknowledged, packet by packet, and the
    // flash it wrote: the data bytes in the order they arrived.
    std::vector<std::vector<std::uint8_t>> AcceptedPackets() const;
    // The same for every transfer since the device was made or reset, one
    // entry per erase (or start of the card's loader), in order.
    std::vector<std::vector<std::vector<std::uint8_t>>> AcceptedPacketsByTransfer() const;
    std::vector<std::uint8_t> Flash() const;
    // Every packet attempt as the loader received it, refused ones included.
    std::vector<std::vector<std::uint8_t>> ReceivedPacketAttempts() const;
    // Waits until the loader has received at least count packet attempts.
    bool WaitForPacketAttempts(std::size_t count, std::chrono::milliseconds limit) const;
    bool InLoader() const;

private:
    struct State;

    Kind kind;
    std::shared_ptr<State> state;
};

// A Program Card and an ESC behind one cable: each poll addresses its own
// device, and the bytes that follow go to the device last addressed. The
// card's update start 0xD6, shared with the ESC's Fix Mode poll, is told
// apart by when it comes.
Responder MakeSharedLineResponder(SimulatedDevice& programCard, SimulatedDevice& esc);

} // namespace devicesim
