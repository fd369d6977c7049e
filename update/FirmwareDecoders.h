#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// The three firmware file kinds, decoded and checked in memory before any
// byte goes to a device. Pure functions: bytes in, packets or a refusal out.
namespace FirmwareDecoders {

// A file's bytes as a text-mode read sees them: CR LF reads as LF and the
// first 0x1A ends the text.
QByteArray TextModeView(const QByteArray& raw);

using Packet = std::vector<std::uint8_t>;

enum class DecodeError {
    None,
    Empty,  // nothing to send
    Format, // not a file of this kind
};

// .xup: upper-case hexadecimal digit pairs and nothing else; a last single
// character (the line feed of a final line break) is ignored. The image must
// split exactly into records of at most 253 data bytes and hold at most
// 131,072 bytes. One packet per record, its length field included. An empty
// image decodes to no packets; the update refuses it.
struct ProgramCardImage {
    DecodeError error = DecodeError::None;
    std::vector<Packet> records;
    std::uint32_t totalBytes = 0;
};
ProgramCardImage DecodeProgramCardFile(const QByteArray& raw);

// .zvc colon records: every line ":" followed by upper-case digit pairs, at
// most 255 characters. One packet per line: 0x3A and the pairs' bytes.
// A file whose lines are all empty is Empty; any line that breaks the rule,
// an empty line among records included, makes it Format.
struct RecordFile {
    DecodeError error = DecodeError::None;
    std::vector<Packet> lines;
    std::uint32_t totalBytes = 0;
};
RecordFile DecodeRecordFile(const QByteArray& raw);

// .zvc blocks: a length that is not 0 and a multiple of 24.
bool IsValidBlockFileSize(std::uint64_t bytes);

} // namespace FirmwareDecoders
