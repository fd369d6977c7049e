/*
 * Maps each update protocol to its names and firmware extension through one table, looked up
 * either by protocol or by short name, and picks the protocol for a device mode and update type. A
 * protocol with no row in the table, such as None, gives an empty string from every name lookup.
 */
#include "update/UpdateProtocol.h"

#include "device/LinkState.h"

#include <QCoreApplication>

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

// The description is words a person reads; the other names are read by
// programs and scripts and stay as they are.
constexpr ProtocolNames Names[] = {
    {UpdateProtocol::ProgramCard, "card", "program-card",
     QT_TRANSLATE_NOOP("UpdateProtocol", "the Program Card protocol"), ".xup"},
    {UpdateProtocol::EscRecords, "records", "esc-records",
     QT_TRANSLATE_NOOP("UpdateProtocol", "the colon-record protocol"), ".zvc"},
    {UpdateProtocol::EscBlocks, "blocks", "esc-blocks",
     QT_TRANSLATE_NOOP("UpdateProtocol", "the 24-byte block protocol"), ".zvc"},
};

// Linear search of the three-row table; nullptr when the protocol has no row, which the callers
// turn into an empty string.
const ProtocolNames* NamesOf(UpdateProtocol protocol) {
    const auto found = std::find_if(std::begin(Names), std::end(Names),
                                    [protocol](const ProtocolNames& names) { return names.protocol == protocol; });
    return found == std::end(Names) ? nullptr : found;
}

// Reads one Latin-1 field through a pointer to member, so the names that stay untranslated share
// one lookup; the description goes through ProtocolDescription instead so that it is translated.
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
        // Only the exact text "2" selects blocks: " 2", "02" or an empty type all give EscRecords.
        return updateType == QStringLiteral("2") ? UpdateProtocol::EscBlocks : UpdateProtocol::EscRecords;
    case DeviceMode::None:
        break;
    }
    return UpdateProtocol::None;
}

QString ShortProtocolName(UpdateProtocol protocol) { return Field(protocol, &ProtocolNames::shortName); }

QString ProtocolName(UpdateProtocol protocol) { return Field(protocol, &ProtocolNames::name); }

QString ProtocolDescription(UpdateProtocol protocol) {
    const ProtocolNames* names = NamesOf(protocol);
    return names == nullptr ? QString() : QCoreApplication::translate("UpdateProtocol", names->description);
}

QString FirmwareExtension(UpdateProtocol protocol) { return Field(protocol, &ProtocolNames::extension); }

// Exact, case-sensitive match: "Card" or "card " gives nothing.
std::optional<UpdateProtocol> ProtocolOfShortName(const QString& name) {
    for (const ProtocolNames& names : Names) {
        if (name == QLatin1String(names.shortName)) {
            return names.protocol;
        }
    }
    return std::nullopt;
}
