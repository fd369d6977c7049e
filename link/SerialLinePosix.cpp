#include "link/SerialLine.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr short HangUpEvents = POLLHUP | POLLERR | POLLNVAL;

// One byte on the line at 19200 baud, 8N1: ten bit times.
constexpr auto ByteTime = std::chrono::microseconds(521);

int FdOf(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Raw 8N1 at the link's speed. Flow control stays off in both directions: the
// protocols send 0x11 and 0x13 as ordinary data. CLOCAL keeps the missing
// modem lines of the cable from blocking or hanging up the port.
bool ConfigureLine(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        return false;
    }
    cfmakeraw(&settings);
    settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    // VMIN 1 with a non-blocking descriptor: an empty queue reads as EAGAIN,
    // so a read of 0 bytes can only mean the device is gone.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (cfsetispeed(&settings, B19200) != 0 || cfsetospeed(&settings, B19200) != 0) {
        return false;
    }
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

timespec ToTimespec(Clock::duration duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(duration - seconds);
    return timespec{static_cast<time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

enum class WaitResult { Ready, TimedOut, HungUp };

// Waits for events on fd until the deadline (none: no limit). A hang-up or an
// error on the descriptor ends the wait at once.
WaitResult WaitFor(int fd, short events, const Clock::time_point* deadline) {
    for (;;) {
        timespec limit{};
        const timespec* limitPointer = nullptr;
        if (deadline != nullptr) {
            const auto remaining = *deadline - Clock::now();
            if (remaining <= Clock::duration::zero()) {
                return WaitResult::TimedOut;
            }
            limit = ToTimespec(remaining);
            limitPointer = &limit;
        }
        pollfd watched{fd, events, 0};
        const int result = ppoll(&watched, 1, limitPointer, nullptr);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return WaitResult::HungUp;
        }
        if (result == 0) {
            continue; // the deadline check above decides
        }
        if ((watched.revents & events) != 0) {
            return WaitResult::Ready;
        }
        if ((watched.revents & HangUpEvents) != 0) {
            return WaitResult::HungUp;
        }
    }
}

} // namespace

SerialLine::~SerialLine() {
    Close();
}

bool SerialLine::FailWithSystemError() {
    return Fail(LinkError::FromSystemCode(errno));
}

std::string SerialLine::DeviceNameFor(const std::string& portName) {
    if (!portName.empty() && portName.front() == '/') {
        return portName;
    }
    return "/dev/" + portName;
}

bool SerialLine::Open(const std::string& deviceName) {
    if (IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::InUse));
    }
    const int fd = ::open(deviceName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return FailWithSystemError();
    }
    // The lock keeps out every other opener, root included; TIOCEXCL alone
    // would not.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        return Fail(LinkError::FromSystemCode(lockError));
    }
    handle = fd;
    if (ioctl(fd, TIOCEXCL) != 0 || !ConfigureLine(fd)) {
        // ENOTTY here: a file or a device that is no serial port.
        const int configureError = errno;
        Close();
        return Fail(LinkError::FromSystemCode(configureError));
    }
    // Whatever waited on the line belongs to nobody now.
    Purge();
    return Succeed();
}

void SerialLine::Close() {
    if (!IsOpen()) {
        return;
    }
    const int fd = FdOf(handle);
    // Exclusive mode outlives the descriptor on some terminals (a
    // pseudo-terminal kept open elsewhere); clear it so the port can be
    // opened again.
    ioctl(fd, TIOCNXCL);
    flock(fd, LOCK_UN);
    ::close(fd);
    handle = InvalidHandle;
}

bool SerialLine::Purge() {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    return tcflush(FdOf(handle), TCIOFLUSH) == 0 ? Succeed() : FailWithSystemError();
}

bool SerialLine::Read(std::uint8_t* destination, std::size_t count, std::chrono::milliseconds timeout) {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    const int fd = FdOf(handle);
    const auto deadline = Clock::now() + timeout;
    std::size_t received = 0;
    while (received < count) {
        const ssize_t result = ::read(fd, destination + received, count - received);
        if (result > 0) {
            received += static_cast<std::size_t>(result);
            // The rest is still on its way at the line's pace: woken for each
            // byte, a packet's echo would cost three system calls a byte.
            // Asleep until all but the last can have come (never past the
            // deadline), the next read takes them in one.
            if (received + 1 < count) {
                const auto rest = ByteTime * static_cast<int>(count - received - 1);
                const auto left = deadline - Clock::now();
                if (left > Clock::duration::zero()) {
                    const timespec pause = ToTimespec(std::min<Clock::duration>(rest, left));
                    nanosleep(&pause, nullptr);
                }
            }
            continue;
        }
        if (result == 0) {
            return Fail(LinkError::Of(LinkErrorKind::HungUp)); // the device is gone
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return FailWithSystemError(); // EIO: the cable was pulled
        }
        if (const WaitResult waited = WaitFor(fd, POLLIN, &deadline); waited != WaitResult::Ready) {
            return Fail(LinkError::Of(waited == WaitResult::TimedOut ? LinkErrorKind::TimedOut
                                                                     : LinkErrorKind::HungUp));
        }
    }
    return Succeed();
}

bool SerialLine::Write(const std::uint8_t* source, std::size_t count) {
    if (!IsOpen()) {
        return Fail(LinkError::Of(LinkErrorKind::NotFound));
    }
    const int fd = FdOf(handle);
    std::size_t written = 0;
    while (written < count) {
        const ssize_t result = ::write(fd, source + written, count - written);
        if (result > 0) {
            written += static_cast<std::size_t>(result);
            continue;
        }
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            return FailWithSystemError();
        }
        if (WaitFor(fd, POLLOUT, nullptr) != WaitResult::Ready) {
            return Fail(LinkError::Of(LinkErrorKind::HungUp));
        }
    }
    return Succeed();
}
