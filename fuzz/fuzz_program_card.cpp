// A .xup file of any bytes: the decoder either refuses it or hands out records
// that rebuild exactly the image it checked.
#include "fuzz/FuzzPromise.h"
#include "update/FirmwareDecoders.h"
#include "update/FirmwareFormats.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QByteArray text = FirmwareDecoders::TextModeView(raw);
    Require(text.size() <= raw.size());
    Require(!text.contains('\x1A'));

    const FirmwareDecoders::ProgramCardImage image = FirmwareDecoders::DecodeProgramCardFile(raw);
    if (image.error != FirmwareDecoders::DecodeError::None) {
        return 0;
    }
    // Two digits a byte; a last lone character is ignored.
    Require(image.totalBytes == static_cast<std::uint32_t>(text.size() / 2));
    Require(image.totalBytes <= FirmwareFormats::ProgramCardImageBytes);
    std::size_t rebuilt = 0;
    for (const FirmwareDecoders::Packet& record : image.records) {
        Require(record.size() >= FirmwareFormats::RecordLengthBytes);
        Require(record.size() <= FirmwareFormats::MaxPacketBytes);
        const std::size_t length = static_cast<std::size_t>(record[0]) << 8 | record[1];
        Require(record.size() == FirmwareFormats::RecordLengthBytes + length);
        rebuilt += record.size();
    }
    Require(rebuilt == image.totalBytes);
    return 0;
}
