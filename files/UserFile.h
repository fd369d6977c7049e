#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Files a user can put where the program looks (a firmware file, the
// catalogue) may be anything that has a name: a named pipe, whose open waits
// for a writer that never comes, a socket, a device node, a folder. These are
// opened so that opening never waits, and only a regular file is read. One
// file per system gives it (UserFilePosix.cpp, UserFileWin32.cpp).
namespace UserFile {

enum class Status {
    Read,       // a regular file, read whole
    Missing,    // nothing of that name
    NotRegular, // a named pipe, socket, device node or folder: not read
    TooLarge,   // larger than the caller takes: not read
    Failed,     // could not be opened or read
};

struct Contents {
    Status status = Status::Failed;
    QByteArray bytes;
};

// Reads the regular file at path whole, when it holds at most maxBytes.
Contents ReadRegularFile(const QString& path, std::int64_t maxBytes);

// What a look at path finds, without reading it: Read for a regular file
// that opens for reading, else why not.
Status CheckRegularFile(const QString& path);

} // namespace UserFile
