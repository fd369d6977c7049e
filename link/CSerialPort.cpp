#include "link/CSerialPort.h"

#include "link/AnswerSearch.h"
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

CSerialPort::AnswerResult CSerialPort::ReadAnswer(std::span<const std::uint8_t> sent, std::uint8_t answer,
                                                  std::chrono::milliseconds echoTimeout,
                                                  std::chrono::milliseconds answerTimeout) {
    AnswerResult result;
    if (sent.empty() || sent.size() > MaxTransfer || !line.IsOpen()) {
        return result;
    }
    AnswerSearch search(sent, answer, MaxStrayBytes);
    std::array<std::uint8_t, MaxTransfer> arrived{};
    // As many bytes as the echo has, within the echo's limit...
    const Clock::time_point echoDeadline = Clock::now() + echoTimeout;
    while (!search.EchoArrived()) {
        const std::size_t wanted = search.BytesWanted();
        if (!line.Read(arrived.data(), wanted, TimeLeft(echoDeadline))) {
            return result;
        }
        search.Add({arrived.data(), wanted});
    }
    // ...then the answer within its own limit, one byte at a time so that
    // nothing beyond it is taken from the line.
    const Clock::time_point answerDeadline = Clock::now() + answerTimeout;
    while (search.Result() == AnswerSearch::Verdict::Searching) {
        if (!line.Read(arrived.data(), 1, TimeLeft(answerDeadline))) {
            if (line.LastError().kind != LinkErrorKind::TimedOut) {
                return result; // the cable went away: no answer will come
            }
            search.TimeIsUp();
            break;
        }
        search.Add({arrived.data(), 1});
    }
    result.outcome = search.Result() == AnswerSearch::Verdict::Answered ? AnswerResult::Outcome::Answered
                                                                        : AnswerResult::Outcome::NotAnswered;
    result.echoExact = search.EchoFound() == AnswerSearch::Echo::Exact;
    result.uncertain = search.EchoFound() == AnswerSearch::Echo::Uncertain;
    return result;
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
