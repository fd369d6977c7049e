// A block file of any length and content, read from disk the way an update
// reads it: a file that passes the check splits into whole 24-byte blocks
// only. The first eight input bytes also give a claimed length anywhere in
// the 64-bit range, for the sizes no fuzz input can reach.
#include "fuzz/FuzzPromise.h"
#include "update/FirmwareDecoders.h"
#include "update/FirmwareFormats.h"
#include "update/UpdateRun.h"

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
    const UpdateRun::FileContents contents = UpdateRun::ReadFirmwareFile(path);
    Require(contents.opened && !contents.tooLarge);
    Require(contents.bytes == QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const auto length = static_cast<std::uint64_t>(contents.bytes.size());
    if (FirmwareDecoders::IsValidBlockFileSize(length)) {
        // Whole blocks: no last packet shorter than the loader expects.
        Require(length % FirmwareFormats::BlockBytes == 0 && length > 0);
    }
    return 0;
}
