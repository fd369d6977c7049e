#pragma once

#include <cstddef>
#include <cstdint>

// Sizes fixed by the devices' loaders and the link. The firmware generator
// shares them, so the demo files always fit what the program accepts.
namespace FirmwareFormats {

// One packet's count travels in one byte.
inline constexpr std::size_t MaxPacketBytes = 255;

// Program Card image: records of a 16-bit big-endian length L and L data
// bytes, back to back, sent one record per packet.
inline constexpr std::size_t ProgramCardImageBytes = 131072;
inline constexpr std::size_t RecordLengthBytes = 2;
inline constexpr std::size_t MaxRecordDataBytes = MaxPacketBytes - RecordLengthBytes; // 253

// ESC colon-record file: one line per packet, ":" and at most 127 digit pairs.
inline constexpr std::size_t MaxRecordLineCharacters = 255;
inline constexpr std::uint8_t RecordStart = 0x3A; // ':'

// ESC block file: 24-byte blocks sent unchanged.
inline constexpr std::size_t BlockBytes = 24;
// No ESC carries anywhere near this much flash; a larger file is not
// firmware and is refused before it is read whole.
inline constexpr std::size_t MaxBlockFileBytes = 16 * 1024 * 1024;

} // namespace FirmwareFormats
