#pragma once

#include "link/CSerialPort.h"
#include "link/LinkDiscovery.h"
#include "link/PortSource.h"

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

enum class DeviceMode : std::uint8_t { None = 0, Esc = 1, ProgramCard = 2 };
enum class ConnectionState : std::uint8_t { NoLink = 0, Link = 1, Device = 2 };

// What the last successful identification found. Kept when the link is lost;
// replaced only by the next identification.
struct Identification {
    QString hardwareModel;
    QString firmwareModel;
    QString firmwareName;
    QString firmwareFileName;
    QString updateType;
};

// The outcome of one command exchange on the link.
enum class ExchangeResult {
    LinkFailed, // purge, write or echo failed: the link is gone
    NoReply,    // the echo came back but the reply did not arrive in full
    Replied,    // every reply byte arrived in time
};

struct Exchange {
    ExchangeResult result = ExchangeResult::LinkFailed;
    // The first bytes of rxBuffer after the exchange: the reply, and beyond it
    // whatever earlier replies left there.
    std::array<std::uint8_t, 8> reply{};
};

// The outcome of sending one data packet of an update.
enum class PacketResult {
    Acknowledged,
    TransferError, // the write or the echo failed: no further attempt
    NoAck,         // no attempt was acknowledged
};

struct PacketDelivery {
    PacketResult result = PacketResult::TransferError;
    // Every attempt's echo came back as sent, and each answer was plain.
    // False when the line changed, lost or added a byte inside an echo, or
    // when the bytes read both as acknowledged and as not: then the device
    // may hold a wrong byte, or the packet twice, and only a new write from
    // the erase on makes the device's flash certain.
    bool lineClean = true;
};

// How one data packet is sent: each attempt writes the packet, reads its echo
// within echoTimeout and then the one-byte acknowledgement within ackTimeout.
struct PacketRule {
    std::uint8_t acknowledgement;
    std::chrono::milliseconds echoTimeout;
    std::chrono::milliseconds ackTimeout;
    int attempts;
};

// Everything the program knows about the link cable and the device behind it.
// Three threads share it: the window's, the connection monitor's and the
// update worker's. Single values are atomic; the identification texts are
// copied under a lock; every use of the serial port goes through the methods
// below, which hold portLock so that a close from the menu never overlaps an
// exchange and the port is closed once.
class LinkState {
public:
    std::atomic<DeviceMode> deviceMode{DeviceMode::None};
    std::atomic<int> fixMode{0};
    std::atomic<ConnectionState> connectionState{ConnectionState::NoLink};
    std::atomic<int> reidentifyPending{0};
    std::atomic<int> updateIdle{1};

    Identification ReadIdentification() const;
    void WriteIdentification(const Identification& results);

    // Before an exchange or a packet is repeated, the line must have been
    // quiet this long, so that a late answer to the failed attempt is not read
    // as the answer to the next; a line that never falls quiet is given up on
    // after QuietWaitLimit and the attempt goes ahead.
    static constexpr std::chrono::milliseconds QuietBeforeRepeat{250};
    static constexpr std::chrono::milliseconds QuietWaitLimit{2000};

    // Sends one command byte (purge, byte, its echo found within 500 ms) and
    // reads replyLength bytes within replyTimeout into the start of rxBuffer.
    // An echo that never matches the command is a failed exchange.
    Exchange ExchangeCommand(std::uint8_t command, std::uint8_t replyLength, std::chrono::milliseconds replyTimeout);
    // Sends one command byte (purge, byte, its echo within 500 ms) and waits
    // up to replyTimeout from the echo for the one-byte reply, passing over
    // any other byte that arrives meanwhile: only the expected reply counts,
    // and it counts even when the line changed the echo on its way back.
    ExchangeResult CommandWithReply(std::uint8_t command, std::uint8_t reply, std::chrono::milliseconds replyTimeout);
    // Throws away what arrives until the line has been quiet for
    // QuietBeforeRepeat (or quiet, when given): called before an exchange is
    // repeated, and with a longer quiet before a device that may still be in
    // its loader is asked to start anew.
    void AwaitQuietLine(std::optional<std::chrono::milliseconds> quiet = std::nullopt);
    // Sends a data packet by rule, each attempt one exchange under the port
    // lock. The acknowledgement decides: once it has come, the packet is
    // never sent again, whatever its echo looked like; bytes that are not
    // the acknowledgement are passed over until its limit. A missing echo is
    // a transfer error. Before a repeated attempt the line falls quiet. The
    // packet itself is never written to, so a repeated attempt sends it
    // unchanged.
    PacketDelivery SendPacket(std::span<const std::uint8_t> packet, const PacketRule& rule);
    // Throws away whatever is pending on the line; false when the port is not open.
    bool Purge();

    // Only from state 0: finds the link cable among source's devices, opens it
    // and moves to state 1, all under the port lock, so a reset from the menu
    // comes wholly before or wholly after it.
    bool DiscoverLink(PortSource& source);
    // The same, trying several cables in the order start gives; the name of
    // the port it opened.
    std::optional<QString> DiscoverLinkFrom(PortSource& source, const LinkDiscovery::SearchStart& start,
                                            NoEchoPorts* noEcho = nullptr);
    // Closes the port and sets state 0 (and the device mode or Fix Mode, when
    // given) as one step under the port lock: never between two halves of an
    // exchange or a discovery.
    void ResetLink(std::optional<DeviceMode> newMode = std::nullopt, std::optional<int> newFixMode = std::nullopt);
    void ClosePort();
    bool IsPortOpen();
    // The serial devices of the last discovery.
    std::vector<SSerInfo> PortList();
    // Why the last discovery found no port to open (NotFound when no entry
    // was a link cable; otherwise the last cable port's open error), or why
    // the last exchange failed.
    LinkError LastLinkError();
    // The cable port whose open the last discovery tried last, when none
    // opened; empty otherwise.
    QString LastFailedPort();

private:
    mutable std::mutex identificationLock;
    Identification identification;

    // An exchange gives way to a close that waits for the port: the
    // exchanging thread lets go of the lock between two packets and would
    // take it back at once, so without this a close (the Device menu, a
    // second Ctrl-C) could wait out a whole write.
    std::unique_lock<std::mutex> LockForExchange();
    void CloseFirst(const std::function<void()>& close);

    std::mutex portLock;
    std::condition_variable closeDone;
    // Closes waiting for the lock; lowered under it, so an exchange waiting
    // on closeDone cannot miss the end of a close.
    std::atomic<int> closesWaiting{0};
    CSerialPort serialPort;
    LinkError discoveryError;
    QString discoveryFailedPort;
};
