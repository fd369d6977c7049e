#pragma once

#include "cli/ExitCodes.h"
#include "device/LinkState.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// What one device's write came to, as the log keeps it: which cable, what the
// device ran before and after, and how it ended.
struct DeviceRecord {
    QDateTime endedAt; // UTC
    QString port;
    QString usbSerial; // the cable's, when its USB device gives one
    DeviceMode device = DeviceMode::None;
    QString model;   // the hardware model identified
    QString before;  // the firmware it ran when identified
    QString written; // the firmware file written (or meant to be)
    QString after;   // the firmware it runs after the write, when it answered
    double seconds = 0;
    ExitCode exit = ExitCode::Ok;
    // Which program and which catalogue wrote it, and the SHA-256 of the
    // firmware file as it was loaded for the write (empty when none was).
    QString program;
    QString catalogueVersion;
    QString firmwareSha256;
};

// "written", "refused", "failed" (the flash was touched and the write did not
// complete) or "not-answering": what became of the device, by its exit code.
QString OutcomeName(ExitCode code);

// One line of the log: every field, those not known as null.
QJsonObject ToJson(const DeviceRecord& record);
