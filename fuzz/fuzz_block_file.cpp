// A block file of any length and content, loaded from disk the way an update
// loads it: a file that passes the check splits into whole 24-byte blocks
// only, holding the file's bytes in order. The first eight input bytes also give a claimed length anywhere in
// the 64-bit range, for the sizes no fuzz input can reach.
#include "fuzz/FuzzPromise.h"
#include "update/FirmwareDecoders.h"
#include "update/FirmwareFormats.h"
#include "update/FirmwareImage.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void CheckClaimedLength(std::uint64_t bytes) {
    const bool valid = FirmwareDecoders::IsValidBlockFileSize(bytes);
    Require(valid == (bytes != 0 && bytes % FirmwareFormats::BlockBytes == 0 &&
                      bytes <= FirmwareFormats::MaxBlockFileBytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    Require(folder.isValid());

    std::uint64_t claimed = 0;
    std::memcpy(&claimed, data, size < sizeof claimed ? size : sizeof claimed);
    CheckClaimedLength(claimed);
    CheckClaimedLength(claimed % (FirmwareFormats::MaxBlockFileBytes + 2 * FirmwareFormats::BlockBytes));

    const QString path = folder.filePath(QStringLiteral("firmware.zvc"));
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Require(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                static_cast<qint64>(size));
    }
    const FirmwareImage image = FirmwareImage::Load(path, UpdateProtocol::EscBlocks);
    const bool whole = size != 0 && size % FirmwareFormats::BlockBytes == 0;
    Require(image.Accepted() == whole);
    if (image.Accepted()) {
        // Whole blocks, the file's bytes in order: no last packet shorter
        // than the loader expects.
        Require(image.TotalBytes() == size);
        QByteArray sent;
        for (const FirmwareDecoders::Packet& packet : image.Packets()) {
            Require(packet.size() == FirmwareFormats::BlockBytes);
            sent.append(reinterpret_cast<const char*>(packet.data()), static_cast<qsizetype>(packet.size()));
        }
        Require(sent == QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    }
    return 0;
}
