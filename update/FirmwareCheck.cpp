#include "update/FirmwareCheck.h"

#include "update/FirmwareDecoders.h"
#include "update/FirmwareFormats.h"
#include "update/UpdateMessages.h"
#include "update/UpdateRun.h"

#include <QByteArray>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace FirmwareCheck {
namespace {

namespace Msg = UpdateMessages;
using FirmwareDecoders::DecodeError;

// The mark the firmware images carry at the start of their data: "ZVER" and
// the four software version bytes a device running the image reports.
constexpr char VersionMarkTag[] = "ZVER";
constexpr qsizetype VersionMarkBytes = 4;

QString FindVersionMark(const QByteArray& data) {
    const qsizetype at = data.indexOf(VersionMarkTag);
    if (at < 0 || at + 4 + VersionMarkBytes > data.size()) {
        return {};
    }
    QStringList parts;
    for (qsizetype i = 0; i < VersionMarkBytes; ++i) {
        parts << QString::number(static_cast<std::uint8_t>(data[at + 4 + i]));
    }
    return parts.join(u'.');
}

// The data bytes a packet carries to the flash: a Program Card record
// behind its two length bytes; a colon record's data field (count, address,
// type, data, checksum) when it is a data record.
QByteArray CardData(const FirmwareDecoders::Packet& record) {
    if (record.size() <= FirmwareFormats::RecordLengthBytes) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(record.data()) + FirmwareFormats::RecordLengthBytes,
                      static_cast<qsizetype>(record.size() - FirmwareFormats::RecordLengthBytes));
}

QByteArray RecordData(const FirmwareDecoders::Packet& line) {
    // ':' count addressHigh addressLow type data... checksum
    constexpr std::size_t HeaderBytes = 5;
    if (line.size() < HeaderBytes + 1 || line[4] != 0x00) {
        return {};
    }
    const std::size_t count = line[1];
    if (HeaderBytes + count + 1 != line.size()) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(line.data()) + HeaderBytes,
                      static_cast<qsizetype>(count));
}

Verdict Refused(FileProtocol protocol, const QString& reason) {
    Verdict verdict;
    verdict.protocol = protocol;
    verdict.reason = reason;
    return verdict;
}

QString UpdateSays(const Msg::Message& message, const QString& why) {
    return QStringLiteral("%1 (the update says \"%2\")").arg(why, QString::fromLatin1(message.text));
}

Verdict Accepted(FileProtocol protocol, std::uint32_t packets, std::uint32_t bytes, const QString& mark) {
    Verdict verdict;
    verdict.accepted = true;
    verdict.protocol = protocol;
    verdict.packets = packets;
    verdict.bytes = bytes;
    verdict.versionMark = mark;
    // Each packet is followed by its one-byte acknowledgement.
    verdict.transferSeconds =
        static_cast<double>(std::uint64_t{bytes} + packets) * BitsPerByte / static_cast<double>(LineBaud);
    return verdict;
}

Verdict CheckCard(const UpdateRun::FileContents& file) {
    if (file.tooLarge) {
        return Refused(FileProtocol::Card,
                       UpdateSays(Msg::FileFormatRefused,
                                  QStringLiteral("the file is larger than any Program Card image")));
    }
    const FirmwareDecoders::ProgramCardImage image = FirmwareDecoders::DecodeProgramCardFile(file.bytes);
    if (image.error != DecodeError::None) {
        return Refused(
            FileProtocol::Card,
            UpdateSays(Msg::FileFormatRefused,
                       QStringLiteral("not a Program Card image: upper-case hexadecimal records of at most "
                                      "253 bytes each, 131072 bytes in all")));
    }
    QByteArray data;
    for (const FirmwareDecoders::Packet& record : image.records) {
        data += CardData(record);
    }
    return Accepted(FileProtocol::Card, static_cast<std::uint32_t>(image.records.size()), image.totalBytes,
                    FindVersionMark(data));
}

Verdict CheckRecords(const UpdateRun::FileContents& file) {
    if (file.tooLarge) {
        return Refused(
            FileProtocol::Records,
            UpdateSays(Msg::FileFormatRefused, QStringLiteral("the file is larger than any ESC firmware")));
    }
    const FirmwareDecoders::RecordFile records = FirmwareDecoders::DecodeRecordFile(file.bytes);
    if (records.error == DecodeError::Empty) {
        return Refused(FileProtocol::Records,
                       UpdateSays(Msg::FileEmpty, QStringLiteral("the file holds no record")));
    }
    if (records.error != DecodeError::None) {
        return Refused(
            FileProtocol::Records,
            UpdateSays(Msg::FileFormatRefused,
                       QStringLiteral("not a colon-record file: every line must be \":\" and upper-case "
                                      "digit pairs, at most 255 characters")));
    }
    QByteArray data;
    for (const FirmwareDecoders::Packet& line : records.lines) {
        data += RecordData(line);
    }
    return Accepted(FileProtocol::Records, static_cast<std::uint32_t>(records.lines.size()),
                    records.totalBytes, FindVersionMark(data));
}

Verdict CheckBlocks(const UpdateRun::FileContents& file) {
    if (file.tooLarge ||
        !FirmwareDecoders::IsValidBlockFileSize(static_cast<std::uint64_t>(file.bytes.size()))) {
        return Refused(
            FileProtocol::Blocks,
            UpdateSays(Msg::InvalidUpgradeFile,
                       QStringLiteral("a block file is a whole number of 24-byte blocks, not empty; this "
                                      "one has %1 bytes")
                           .arg(file.bytes.size())));
    }
    const auto bytes = static_cast<std::uint32_t>(file.bytes.size());
    return Accepted(FileProtocol::Blocks, bytes / static_cast<std::uint32_t>(FirmwareFormats::BlockBytes),
                    bytes, FindVersionMark(file.bytes));
}

} // namespace

QString ProtocolName(FileProtocol protocol) {
    switch (protocol) {
    case FileProtocol::Records:
        return QStringLiteral("records");
    case FileProtocol::Blocks:
        return QStringLiteral("blocks");
    case FileProtocol::Card:
        break;
    }
    return QStringLiteral("card");
}

std::optional<FileProtocol> ProtocolNamed(const QString& name) {
    for (const FileProtocol protocol : {FileProtocol::Records, FileProtocol::Blocks, FileProtocol::Card}) {
        if (ProtocolName(protocol) == name) {
            return protocol;
        }
    }
    return std::nullopt;
}

Verdict CheckFile(const QString& path, std::optional<FileProtocol> protocol) {
    const FileProtocol assumed =
        protocol.value_or(path.endsWith(QStringLiteral(".xup"), Qt::CaseInsensitive) ? FileProtocol::Card
                                                                                     : FileProtocol::Records);
    std::error_code error;
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        return Refused(assumed, UpdateSays(Msg::FileMissing, QStringLiteral("%1 is not there").arg(path)));
    }
    // A pipe or a device would make the read wait for a writer that may never
    // come; firmware is a regular file.
    if (!std::filesystem::is_regular_file(status)) {
        return Refused(assumed,
                       UpdateSays(Msg::ReadFileError, QStringLiteral("%1 is not a regular file").arg(path)));
    }
    const UpdateRun::FileContents contents = UpdateRun::ReadFirmwareFile(path);
    if (!contents.opened) {
        return Refused(assumed,
                       UpdateSays(Msg::ReadFileError, QStringLiteral("%1 cannot be read").arg(path)));
    }
    switch (assumed) {
    case FileProtocol::Card:
        return CheckCard(contents);
    case FileProtocol::Blocks:
        return CheckBlocks(contents);
    case FileProtocol::Records:
        break;
    }
    const Verdict records = CheckRecords(contents);
    // A file that starts as colon records and breaks their rule is a broken
    // record file, even when its length happens to be whole blocks; anything
    // else may be binary blocks, the ESC's other kind.
    if (records.accepted || protocol || contents.bytes.startsWith(':')) {
        return records;
    }
    const Verdict blocks = CheckBlocks(contents);
    return blocks.accepted ? blocks : records;
}

} // namespace FirmwareCheck
