#pragma once

#include <QByteArray>
#include <QString>

// Writing files that must survive a crash or a power cut whole: a file's
// bytes reach the disk before its name is made to count, and a name is
// replaced in one step, so a reader sees the old file or the new one, never
// half of either. One file per system gives it (DurableFilePosix.cpp,
// DurableFileWin32.cpp).
namespace DurableFile {

// Writes bytes as a new file at path (nothing may be there yet, and nothing
// is followed through a link) and puts them on the disk.
bool WriteNew(const QString& path, const QByteArray& bytes);

// Puts what was written into the folder (names made, renamed, removed) on
// the disk. Windows keeps a folder's entries with the file system's own
// journal and has nothing to do here.
bool SyncFolder(const QString& folder);

// Gives the file at from the name to, in one step, replacing a file there;
// on the disk once it returns true.
bool Replace(const QString& from, const QString& to);

} // namespace DurableFile
