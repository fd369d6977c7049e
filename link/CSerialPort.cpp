#include "link/CSerialPort.h"

#include "link/EchoSearch.h"

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds until the deadline, rounded up; 0 once it has passed (a
// read with no time left still takes what has already arrived).
std::chrono::milliseconds TimeLeft(Clock::time_point deadline) {
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()),
                    std::chrono::milliseconds::zero());
}

} // namespace

QString CSerialPort::DeviceNameFor(const QString& comName) {
    return QString::fromStdString(SerialLine::DeviceNameFor(comName.toStdString()));
}

bool CSerialPort::Open(const QString& comName) {
    lastOpenName = comName;
    return line.Open(SerialLine::DeviceNameFor(comName.toStdString()));
}

void CSerialPort::Close() {
    line.Close();
}

bool CSerialPort::IsOpen() const {
    return line.IsOpen();
}

bool CSerialPort::Purge() {
    return line.Purge();
}

// The protocols count their transfers in bytes. A larger count is a caller's
// mistake: refusing it is safer than sending part of a packet or reading past
// what the caller expects.
bool CSerialPort::Read(std::uint8_t* destination, std::size_t count, std::chrono::milliseconds timeout) {
    if (count > MaxTransfer || !line.IsOpen()) {
        return false;
    }
    return count == 0 || line.Read(destination, count, timeout);
}

bool CSerialPort::Write(const std::uint8_t* source, std::size_t count) {
    if (count > MaxTransfer || !line.IsOpen()) {
        return false;
    }
    return count == 0 || line.Write(source, count);
}

CSerialPort::EchoResult CSerialPort::ReadEcho(std::span<const std::uint8_t> sent, std::chrono::milliseconds timeout) {
    if (sent.size() > MaxTransfer || !line.IsOpen()) {
        return EchoResult::Missing;
    }
    const Clock::time_point deadline = Clock::now() + timeout;
    EchoSearch search(sent, MaxStrayBytes);
    std::array<std::uint8_t, MaxTransfer + MaxStrayBytes> arrived{};
    while (search.Result() == EchoSearch::Outcome::Searching) {
        const std::size_t wanted = search.BytesWanted();
        if (!line.Read(arrived.data(), wanted, TimeLeft(deadline))) {
            // As many bytes as the echo has came back, and none of them
            // could be it: a garbled echo rather than a missing one.
            return search.BytesSeen() >= sent.size() ? EchoResult::Mismatched : EchoResult::Missing;
        }
        search.Add({arrived.data(), wanted});
    }
    return search.Result() == EchoSearch::Outcome::Found ? EchoResult::Matched : EchoResult::Mismatched;
}

bool CSerialPort::SendCommand(std::uint8_t command) {
    if (!Purge()) {
        return false;
    }
    if (!Write(&command, 1)) {
        return false;
    }
    if (ReadEcho({&command, 1}, EchoTimeout) != EchoResult::Matched) {
        return false;
    }
    rxBuffer[0] = command;
    return true;
}

bool CSerialPort::AwaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
    if (!line.IsOpen()) {
        return false;
    }
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        if (TimeLeft(deadline) < quiet) {
            return false;
        }
        const Clock::time_point start = Clock::now();
        std::uint8_t discarded = 0;
        if (!line.Read(&discarded, 1, quiet)) {
            // A hang-up fails the read at once: that is no quiet line.
            return Clock::now() - start >= quiet;
        }
    }
}
