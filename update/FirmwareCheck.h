#pragma once

#include "update/UpdateProtocol.h"

#include <QString>
#include <cstdint>
#include <optional>

// The checks an update makes of a firmware file before it touches a device,
// made on a file anywhere on disk without a cable: by `check`, and by
// `doctor` for every file the catalogue offers. The file is loaded as the
// update loads it (FirmwareImage), so the two always give the same answer.
namespace FirmwareCheck {

// What an update would send, or why it would refuse the file.
struct Verdict {
    bool accepted = false;
    QString reason; // why not, in plain words with the update's own message
    UpdateProtocol protocol = UpdateProtocol::EscRecords;
    std::uint32_t packets = 0;
    std::uint32_t bytes = 0;    // the bytes of every packet together, as the update counts them
    QString versionMark;        // "a.b.c.d" when the image carries the version mark
    double transferSeconds = 0; // the least time the packets take on the line
};

// Without a protocol the file's name and contents choose one: a .xup file is
// a Program Card image; any other file is taken as colon records, or as
// blocks when it is no record file.
Verdict CheckFile(const QString& path, std::optional<UpdateProtocol> protocol);

} // namespace FirmwareCheck
