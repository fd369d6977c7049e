// A colon-record file of any bytes: refused whole, or one packet per line
// that starts with ':' and fits one packet.
#include "fuzz/FuzzPromise.h"
#include "update/FirmwareDecoders.h"
#include "update/FirmwareFormats.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FirmwareDecoders::RecordFile file = FirmwareDecoders::DecodeRecordFile(raw);
    if (file.error != FirmwareDecoders::DecodeError::None) {
        // A refused file sends nothing, not even its good first lines.
        Require(file.lines.empty());
        return 0;
    }
    Require(!file.lines.empty());
    std::uint64_t total = 0;
    for (const FirmwareDecoders::Packet& line : file.lines) {
        Require(!line.empty() && line.front() == FirmwareFormats::RecordStart);
        // ":" and at most 127 pairs.
        Require(line.size() <= 1 + (FirmwareFormats::MaxRecordLineCharacters - 1) / 2);
        total += line.size();
    }
    Require(total == file.totalBytes);
    // Every packet came from the file's own text, one byte per two digits.
    Require(total <= static_cast<std::uint64_t>(raw.size()));
    return 0;
}
