#pragma once

#include "cli/AppendOnlyFile.h"
#include "cli/DeviceRecord.h"

#include <QString>
#include <mutex>

// The --log file: one JSON object a line, appended and flushed to the disk
// as soon as a device is done, so that a crash or a power cut later loses
// none of the lines before, and a full disk loses only the line it stopped.
// Safe from any thread.
class WriteLog {
public:
    // Opens (creating) the file for appending; the reason when it cannot.
    QString Open(const QString& path);
    bool IsOpen() const { return file.IsOpen(); }
    // Empty when the line was written whole and saved; else why not, and
    // whether the file was cut back to its last whole line.
    QString Append(const DeviceRecord& record);

private:
    std::mutex lock;
    AppendOnlyFile file;
};
