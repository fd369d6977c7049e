#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdint>

// A file that only ever grows by whole lines. Each line goes to the system
// in one write and is flushed to the disk before Append returns; a line the
// system takes only in part (a full disk, a file-size limit) or cannot flush
// is cut back out, so the file still ends on the last whole line and the
// next line is not glued to a fragment. Not safe from several threads at
// once: its owner serialises. One file per system gives it
// (AppendOnlyFilePosix.cpp, AppendOnlyFileWin32.cpp).
class AppendOnlyFile {
    Q_DECLARE_TR_FUNCTIONS(AppendOnlyFile)

public:
    AppendOnlyFile() = default;
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    // Opens (creating) the file for appending; the reason when it cannot.
    QString Open(const QString& path);
    bool IsOpen() const { return handle != NoFile; }

    // Empty when the line is in the file and on the disk; else what went
    // wrong, and whether the file could be cut back to where it was.
    QString Append(const QByteArray& line);

private:
    // A descriptor or a handle; -1 is "none" on either system.
    static constexpr std::intptr_t NoFile = -1;
    std::intptr_t handle = NoFile;
};
