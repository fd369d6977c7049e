#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The checks an update makes of a firmware file before it touches a device,
// made on a file anywhere on disk without a cable: by `check`, and by
// `doctor` for every file the catalogue offers.
namespace FirmwareCheck {

// The three ways a file travels to a device.
enum class FileProtocol { Records, Blocks, Card };

// "records", "blocks" or "card".
QString ProtocolName(FileProtocol protocol);
std::optional<FileProtocol> ProtocolNamed(const QString& name);

// What an update would send, or why it would refuse the file.
struct Verdict {
    bool accepted = false;
    QString reason; // why not, in plain words with the update's own message
    FileProtocol protocol = FileProtocol::Records;
    std::uint32_t packets = 0;
    std::uint32_t bytes = 0;    // the bytes of every packet together, as the update counts them
    QString versionMark;        // "a.b.c.d" when the image carries the version mark
    double transferSeconds = 0; // the least time the packets take on the line
};

// The line's speed; each byte travels as 10 bits (start, 8 data, stop).
inline constexpr int LineBaud = 19200;
inline constexpr int BitsPerByte = 10;

// Present, a regular file, readable, and decoded as the protocol's update
// decodes it. Without a protocol the file's name and contents choose one: a
// .xup file is a Program Card image; any other file is taken as colon
// records, or as blocks when it is no record file.
Verdict CheckFile(const QString& path, std::optional<FileProtocol> protocol);

} // namespace FirmwareCheck
