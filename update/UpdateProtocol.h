#pragma once

#include <QString>

#include <cstdint>
#include <optional>

enum class DeviceMode : std::uint8_t;

// Which transfer an update runs: the Program Card's records, or an ESC's
// colon records or 24-byte blocks.
enum class UpdateProtocol { None, ProgramCard, EscRecords, EscBlocks };

// The Program Card has one protocol; an ESC model whose update type is
// exactly "2" takes 24-byte blocks, every other one colon records.
UpdateProtocol ChooseUpdateProtocol(DeviceMode mode, const QString& updateType);

// The protocols' names, from one table: the short one `check --protocol`
// takes and prints ("card", "records", "blocks"), the one `identify` prints
// ("program-card", "esc-records", "esc-blocks"), words for a sentence ("the
// Program Card protocol") and the extension of its firmware files (".xup",
// ".zvc"). Empty for None.
QString ShortProtocolName(UpdateProtocol protocol);
QString ProtocolName(UpdateProtocol protocol);
QString ProtocolDescription(UpdateProtocol protocol);
QString FirmwareExtension(UpdateProtocol protocol);
// The protocol of a short name; nothing for any other text.
std::optional<UpdateProtocol> ProtocolOfShortName(const QString& name);
