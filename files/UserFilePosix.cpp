#include "files/UserFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// O_NONBLOCK: a named pipe opens at once instead of waiting for a writer,
// and a device node does not wait for a carrier. O_NOCTTY: a terminal given
// as a file never becomes the program's controlling terminal.
int OpenWithoutWaiting(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

UserFile::Status StatusOfFailedOpen() {
    return errno == ENOENT || errno == ENOTDIR ? UserFile::Status::Missing : UserFile::Status::Failed;
}

bool IsRegular(int fd, struct stat& info) {
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

UserFile::Contents UserFile::ReadRegularFile(const QString& path, std::int64_t maxBytes) {
    Contents contents;
    const Descriptor file(OpenWithoutWaiting(path));
    if (file.Get() < 0) {
        contents.status = StatusOfFailedOpen();
        return contents;
    }
    struct stat info {};
    if (!IsRegular(file.Get(), info)) {
        contents.status = Status::NotRegular;
        return contents;
    }
    if (info.st_size > maxBytes) {
        contents.status = Status::TooLarge;
        return contents;
    }
    // Read to the end, not to the size seen: a file that grows meanwhile is
    // still held to the limit.
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            contents.status = Status::Failed;
            return contents;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<qsizetype>(got));
        if (bytes.size() > maxBytes) {
            contents.status = Status::TooLarge;
            return contents;
        }
    }
    contents.status = Status::Read;
    contents.bytes = std::move(bytes);
    return contents;
}

UserFile::Status UserFile::CheckRegularFile(const QString& path) {
    const Descriptor file(OpenWithoutWaiting(path));
    if (file.Get() < 0) {
        return StatusOfFailedOpen();
    }
    struct stat info {};
    return IsRegular(file.Get(), info) ? Status::Read : Status::NotRegular;
}
