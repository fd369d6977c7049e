#include "link/LinkDiscovery.h"

#include <algorithm>

namespace LinkDiscovery {

bool IsCableUsbIds(quint16 vendor, quint16 product) {
    return std::any_of(std::begin(CableUsbIds), std::end(CableUsbIds),
                       [&](const UsbIds& cable) { return cable.vendor == vendor && cable.product == product; });
}

bool IsLinkCable(const SSerInfo& port) {
    return port.usbVendorId && port.usbProductId && IsCableUsbIds(*port.usbVendorId, *port.usbProductId);
}

bool DiscoverLink(CSerialPort& port, PortSource& source) {
    return DiscoverLinkFrom(port, source, SearchStart{}).has_value();
}

QStringList CablePorts(const PortSource& source, const std::vector<SSerInfo>& list) {
    QStringList cables;
    for (const SSerInfo& entry : list) {
        if (source.IsCable(entry)) {
            cables << entry.path;
        }
    }
    return cables;
}

std::optional<QString> DiscoverLinkFrom(CSerialPort& port, PortSource& source, const SearchStart& start) {
    port.portList.clear();
    source.EnumeratePorts(port.portList);
    const QStringList cables = CablePorts(source, port.portList);
    const qsizetype at = start.comName.isEmpty() ? -1 : cables.indexOf(start.comName);
    const qsizetype first = at < 0 ? 0 : (start.skipIt ? at + 1 : at);
    for (qsizetype tried = 0; tried < cables.size(); ++tried) {
        // A cable that will not open (held by another program, a name that is
        // no port) does not end the search: the next cable may.
        const QString& path = cables[(first + tried) % cables.size()];
        if (!path.isEmpty() && port.Open(path)) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace LinkDiscovery
