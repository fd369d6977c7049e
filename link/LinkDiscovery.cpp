#include "LinkDiscovery.h"

namespace LinkDiscovery {

bool IsLinkCable(const QString& devicePath) {
    // A device path never starts with its USB identifiers, so a hit at the very
    // first character is not one.
    constexpr qsizetype FirstAllowedPosition = 1;
    for (const char* identifier : CableIdentifiers) {
        if (devicePath.indexOf(QLatin1String(identifier), FirstAllowedPosition, Qt::CaseSensitive) >= 0) {
            return true;
        }
    }
    return false;
}

QString ComNameFromFriendlyName(const QString& friendlyName) {
    const qsizetype comStart = friendlyName.indexOf(u"COM", 0, Qt::CaseSensitive);
    const QString fromCom = comStart >= 0 ? friendlyName.mid(comStart) : friendlyName;
    const qsizetype closing = fromCom.indexOf(u')');
    return closing >= 0 ? fromCom.left(closing) : QString();
}

bool DiscoverLink(CSerialPort& port, PortSource& source) {
    return DiscoverLinkFrom(port, source, SearchStart{}).has_value();
}

QStringList CablePorts(const std::vector<SSerInfo>& list) {
    QStringList cables;
    for (const SSerInfo& entry : list) {
        if (IsLinkCable(entry.devicePath)) {
            cables << ComNameFromFriendlyName(entry.friendlyName);
        }
    }
    return cables;
}

std::optional<QString> DiscoverLinkFrom(CSerialPort& port, PortSource& source, const SearchStart& start) {
    port.portList.clear();
    source.EnumeratePorts(port.portList);
    const QStringList cables = CablePorts(port.portList);
    const qsizetype at = start.comName.isEmpty() ? -1 : cables.indexOf(start.comName);
    const qsizetype first = at < 0 ? 0 : (start.skipIt ? at + 1 : at);
    for (qsizetype tried = 0; tried < cables.size(); ++tried) {
        // A cable that will not open (held by another program, a name that is
        // no port) does not end the search: the next cable may.
        const QString& comName = cables[(first + tried) % cables.size()];
        if (!comName.isEmpty() && port.Open(comName)) {
            return comName;
        }
    }
    return std::nullopt;
}

} // namespace LinkDiscovery
