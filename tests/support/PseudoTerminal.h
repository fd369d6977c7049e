#pragma once

// A pseudo-terminal of the test's own, whose slave stands in for a cable's
// port, and a way to leave a terminal badly set up before the port opens it.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// The master side: tcgetattr on it reads the settings that the other side's
// user applied, and it receives what was written to the slave.
class PseudoTerminal {
public:
    PseudoTerminal() {
        masterFd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (masterFd >= 0 && grantpt(masterFd) == 0 && unlockpt(masterFd) == 0) {
            if (const char* name = ptsname(masterFd)) {
                slavePath = QString::fromLocal8Bit(name);
            }
        }
    }
    ~PseudoTerminal() {
        if (masterFd >= 0) {
            ::close(masterFd);
        }
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsReady() const { return !slavePath.isEmpty(); }
    const QString& SlavePath() const { return slavePath; }

    std::optional<termios> Settings() const {
        termios settings{};
        if (tcgetattr(masterFd, &settings) != 0) {
            return std::nullopt;
        }
        return settings;
    }

    // True when a byte written on the slave side arrived here within the limit.
    bool ReceivedByte(int timeoutMs) const {
        pollfd waiter{masterFd, POLLIN, 0};
        if (poll(&waiter, 1, timeoutMs) != 1 || (waiter.revents & POLLIN) == 0) {
            return false;
        }
        char byte = 0;
        return ::read(masterFd, &byte, 1) == 1;
    }

    // The window size a program on the slave side reads (TIOCGWINSZ), as a
    // terminal window sets it when the user resizes it.
    bool SetWindowSize(unsigned short rows, unsigned short columns) const {
        winsize size{};
        size.ws_row = rows;
        size.ws_col = columns;
        return ::ioctl(masterFd, TIOCSWINSZ, &size) == 0;
    }

    // All that was written on the slave side and arrives before a pause of
    // pauseMs.
    QByteArray ReadAvailable(int pauseMs) const {
        QByteArray bytes;
        pollfd waiter{masterFd, POLLIN, 0};
        while (poll(&waiter, 1, pauseMs) == 1 && (waiter.revents & POLLIN) != 0) {
            char chunk[4096];
            const ssize_t got = ::read(masterFd, chunk, sizeof chunk);
            if (got <= 0) {
                break;
            }
            bytes.append(chunk, static_cast<qsizetype>(got));
        }
        return bytes;
    }

private:
    int masterFd = -1;
    QString slavePath;
};

// Leaves the terminal the way a careless earlier user might: canonical input,
// local echo, XON/XOFF, CR and NL translation, 7 bits with parity, hardware
// flow control at 9600 baud, and two stop bits where asked.
inline bool CookTerminal(const QString& path, bool twoStopBits) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    termios settings{};
    bool cooked = tcgetattr(fd, &settings) == 0;
    settings.c_iflag |= IXON | IXOFF | ICRNL | INLCR | ISTRIP;
    settings.c_oflag |= OPOST | ONLCR;
    settings.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    settings.c_cflag = (settings.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS7 | PARENB | CRTSCTS;
    if (twoStopBits) {
        settings.c_cflag |= CSTOPB;
    }
    cooked = cooked && cfsetspeed(&settings, B9600) == 0 && tcsetattr(fd, TCSANOW, &settings) == 0;
    ::close(fd);
    return cooked;
}
