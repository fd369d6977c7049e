#include "update/FirmwareImage.h"

#include "files/UserFile.h"
#include "update/FirmwareFormats.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>

namespace {

namespace Msg = UpdateMessages;
using FirmwareDecoders::DecodeError;
using FirmwareDecoders::Packet;

// The largest text file that can still decode into a valid image: two
// characters a byte, with room for line breaks between the records.
constexpr qint64 MaxFirmwareFileBytes = 2 * static_cast<qint64>(FirmwareFormats::MaxBlockFileBytes);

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
// type, data, checksum) when it is a data record; a block whole.
QByteArray FlashData(UpdateProtocol protocol, const Packet& packet) {
    const auto bytesFrom = [&packet](std::size_t offset, std::size_t count) {
        return QByteArray(reinterpret_cast<const char*>(packet.data()) + offset, static_cast<qsizetype>(count));
    };
    switch (protocol) {
    case UpdateProtocol::ProgramCard:
        return packet.size() <= FirmwareFormats::RecordLengthBytes
                   ? QByteArray()
                   : bytesFrom(FirmwareFormats::RecordLengthBytes, packet.size() - FirmwareFormats::RecordLengthBytes);
    case UpdateProtocol::EscRecords: {
        // ':' count addressHigh addressLow type data... checksum
        constexpr std::size_t HeaderBytes = 5;
        if (packet.size() < HeaderBytes + 1 || packet[4] != 0x00 || HeaderBytes + packet[1] + 1 != packet.size()) {
            return {};
        }
        return bytesFrom(HeaderBytes, packet[1]);
    }
    case UpdateProtocol::EscBlocks:
        return bytesFrom(0, packet.size());
    case UpdateProtocol::None:
        break;
    }
    return {};
}

QString Unreadable(const QString& path, UserFile::Status status) {
    switch (status) {
    case UserFile::Status::NotRegular:
        return QCoreApplication::translate("FirmwareImage", "%1 is not a regular file").arg(path);
    case UserFile::Status::Missing:
    case UserFile::Status::Failed:
    case UserFile::Status::Read:
    case UserFile::Status::TooLarge:
        break;
    }
    return QCoreApplication::translate("FirmwareImage", "%1 cannot be read").arg(path);
}

} // namespace

FirmwareImage& FirmwareImage::Refuse(const UpdateMessages::Message& message, const QString& why) {
    refusal = message;
    reason = why;
    packets.clear();
    totalBytes = 0;
    return *this;
}

FirmwareImage FirmwareImage::Load(const QString& path, UpdateProtocol protocol) {
    FirmwareImage image(protocol);
    if (!QFileInfo::exists(path)) {
        return image.Refuse(Msg::FileMissing, tr("%1 is not there").arg(path));
    }
    // Never waits: a named pipe or a device node in place of the file is
    // refused as unreadable instead of holding the update for good.
    const UserFile::Contents file = UserFile::ReadRegularFile(path, MaxFirmwareFileBytes);
    const bool tooLarge = file.status == UserFile::Status::TooLarge;
    if (file.status != UserFile::Status::Read && !tooLarge) {
        return image.Refuse(protocol == UpdateProtocol::EscBlocks ? Msg::OpenFailed : Msg::ReadFileError,
                            Unreadable(path, file.status));
    }

    switch (protocol) {
    case UpdateProtocol::ProgramCard: {
        if (tooLarge) {
            return image.Refuse(Msg::FileFormatRefused, tr("the file is larger than any Program Card image"));
        }
        const FirmwareDecoders::ProgramCardImage card = FirmwareDecoders::DecodeProgramCardFile(file.bytes);
        if (card.error != DecodeError::None) {
            return image.Refuse(Msg::FileFormatRefused,
                                tr("not a Program Card image: upper-case hexadecimal records of at most "
                                   "253 bytes each, 131072 bytes in all"));
        }
        // An image without a record would put the card into its loader and
        // leave it there with nothing written.
        if (card.records.empty()) {
            return image.Refuse(Msg::FileFormatRefused, tr("the image holds no record"));
        }
        image.packets = card.records;
        image.totalBytes = card.totalBytes;
        break;
    }
    case UpdateProtocol::EscRecords: {
        if (tooLarge) {
            return image.Refuse(Msg::FileFormatRefused, tr("the file is larger than any ESC firmware"));
        }
        const FirmwareDecoders::RecordFile records = FirmwareDecoders::DecodeRecordFile(file.bytes);
        if (records.error == DecodeError::Empty) {
            return image.Refuse(Msg::FileEmpty, tr("the file holds no record"));
        }
        if (records.error != DecodeError::None) {
            return image.Refuse(Msg::FileFormatRefused,
                                tr("not a colon-record file: every line must be \":\" and upper-case "
                                   "digit pairs, at most 255 characters"));
        }
        image.packets = records.lines;
        image.totalBytes = records.totalBytes;
        break;
    }
    case UpdateProtocol::EscBlocks: {
        const auto size = static_cast<std::uint64_t>(file.bytes.size());
        if (tooLarge || !FirmwareDecoders::IsValidBlockFileSize(size)) {
            return image.Refuse(Msg::InvalidUpgradeFile,
                                tooLarge ? tr("the file is larger than any ESC firmware")
                                         : tr("a block file is a whole number of 24-byte blocks, not "
                                              "empty; this one has %1 bytes")
                                               .arg(file.bytes.size()));
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.bytes.constData());
        for (std::size_t offset = 0; offset < size; offset += FirmwareFormats::BlockBytes) {
            image.packets.emplace_back(bytes + offset, bytes + offset + FirmwareFormats::BlockBytes);
        }
        image.totalBytes = static_cast<std::uint32_t>(size);
        break;
    }
    case UpdateProtocol::None:
        return image.Refuse(Msg::FileFormatRefused, tr("no protocol writes this device"));
    }

    image.sha256 = QString::fromLatin1(QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256).toHex());
    QByteArray data;
    for (const Packet& packet : image.packets) {
        data += FlashData(protocol, packet);
    }
    image.versionMark = FindVersionMark(data);
    return image;
}

double FirmwareImage::TransferSeconds() const {
    const auto count = static_cast<std::uint64_t>(packets.size());
    return static_cast<double>(std::uint64_t{totalBytes} + count) * BitsPerByte / static_cast<double>(LineBaud);
}
