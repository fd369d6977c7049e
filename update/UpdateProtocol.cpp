#include "update/UpdateProtocol.h"

#include "device/LinkState.h"

#include <algorithm>
#include <iterator>

namespace {

struct ProtocolNames {
    UpdateProtocol protocol;
    const char* shortName;
    const char* name;
    const char* description;
    const char* extension;
};

constexpr ProtocolNames Names[] = {
    {UpdateProtocol::ProgramCard, "card", "program-card", "the Program Card protocol", ".xup"},
    {UpdateProtocol::EscRecords, "records", "esc-records", "the colon-record protocol", ".zvc"},
    {UpdateProtocol::EscBlocks, "blocks", "esc-blocks", "the 24-byte block protocol", ".zvc"},
};

const ProtocolNames* NamesOf(UpdateProtocol protocol) {
    const auto found = std::find_if(std::begin(Names), std::end(Names),
                                    [protocol](const ProtocolNames& names) { return names.protocol == protocol; });
    return found == std::end(Names) ? nullptr : found;
}

QString Field(UpdateProtocol protocol, const char* ProtocolNames::*field) {
    const ProtocolNames* names = NamesOf(protocol);
    return names == nullptr ? QString() : QString::fromLatin1(names->*field);
}

} // namespace

UpdateProtocol ChooseUpdateProtocol(DeviceMode mode, const QString& updateType) {
    switch (mode) {
    case DeviceMode::ProgramCard:
        return UpdateProtocol::ProgramCard;
    case DeviceMode::Esc:
        return updateType == QStringLiteral("2") ? UpdateProtocol::EscBlocks : UpdateProtocol::EscRecords;
    case DeviceMode::None:
        break;
    }
    return UpdateProtocol::None;
}

QString ShortProtocolName(UpdateProtocol protocol) { return Field(protocol, &ProtocolNames::shortName); }

QString ProtocolName(UpdateProtocol protocol) { return Field(protocol, &ProtocolNames::name); }

QString ProtocolDescription(UpdateProtocol protocol) { return Field(protocol, &ProtocolNames::description); }

QString FirmwareExtension(UpdateProtocol protocol) { return Field(protocol, &ProtocolNames::extension); }

std::optional<UpdateProtocol> ProtocolOfShortName(const QString& name) {
    for (const ProtocolNames& names : Names) {
        if (name == QLatin1String(names.shortName)) {
            return names.protocol;
        }
    }
    return std::nullopt;
}
