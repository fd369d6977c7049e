#include "cli/AppendOnlyFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

QString ErrorText(int error) {
    return QString::fromStdString(std::system_category().message(error));
}

// Cuts the file back to size and says what the caller is to report.
QString CutBack(int fd, off_t size, const QString& problem) {
    int result = -1;
    do {
        result = ::ftruncate(fd, size);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        //: %1 is what went wrong with the log's line, %2 the system's reason.
        return QCoreApplication::translate("AppendOnlyFile",
                                           "%1; the part of the line written could not be removed (%2)")
            .arg(problem, ErrorText(errno));
    }
    //: %1 is what went wrong with the log's line.
    return QCoreApplication::translate("AppendOnlyFile", "%1; the log is cut back to its last whole line")
        .arg(problem);
}

// One write for the whole line: what a second write would add to a short
// one could follow another program's line in the same file. Empty when all
// of it was written.
QString WriteOnce(int fd, const QByteArray& line) {
    ssize_t written = -1;
    do {
        written = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        return ErrorText(errno);
    }
    if (written != line.size()) {
        // The system says why only on the next write; on a regular file it
        // is a full disk or a size limit.
        return QCoreApplication::translate("AppendOnlyFile", "only %1 of its %2 bytes were written")
            .arg(written)
            .arg(line.size());
    }
    return {};
}

} // namespace

AppendOnlyFile::~AppendOnlyFile() {
    if (handle != NoFile) {
        ::close(static_cast<int>(handle));
    }
}

QString AppendOnlyFile::Open(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        return ErrorText(errno);
    }
    handle = fd;
    return {};
}

QString AppendOnlyFile::Append(const QByteArray& line) {
    if (handle == NoFile) {
        return tr("the log is not open");
    }
    const int fd = static_cast<int>(handle);
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        return ErrorText(errno);
    }
    const QString problem = WriteOnce(fd, line);
    // A log given as a pipe, a terminal or /dev/null has no disk to flush
    // to and no length to cut back to.
    if (!S_ISREG(before.st_mode)) {
        return problem;
    }
    if (!problem.isEmpty()) {
        return CutBack(fd, before.st_size, problem);
    }
    // A line the disk may not hold after a power cut is not counted as
    // written: the device it records would be lost with it.
    if (::fdatasync(fd) != 0) {
        return CutBack(fd, before.st_size,
                       tr("it could not be saved to the disk (%1)").arg(ErrorText(errno)));
    }
    return {};
}
