#pragma once

#include "cli/DeviceRecord.h"

#include <QFile>
#include <QString>

#include <mutex>

// The --log file: one JSON object a line, appended and handed to the system
// as soon as a device is done, so that a crash or a pulled plug later loses
// none of the lines before. Safe from any thread.
class WriteLog {
public:
    // Opens (creating) the file for appending; the reason when it cannot.
    QString Open(const QString& path);
    bool IsOpen() const { return file.isOpen(); }
    // False when the line could not be written whole.
    bool Append(const DeviceRecord& record);

private:
    std::mutex lock;
    QFile file;
};
