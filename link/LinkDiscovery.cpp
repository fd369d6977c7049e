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

std::optional<QString> DiscoverLinkFrom(CSerialPort& port, PortSource& source, const SearchStart& start,
                                        NoEchoPorts* noEcho, PassedOver* passed) {
    port.portList.clear();
    source.EnumeratePorts(port.portList);
    if (noEcho != nullptr) {
        noEcho->Present(port.portList);
    }
    std::vector<const SSerInfo*> cables;
    QStringList paths;
    for (const SSerInfo& entry : port.portList) {
        if (source.IsCable(entry)) {
            cables.push_back(&entry);
            paths << entry.path;
        }
    }
    const qsizetype at = start.comName.isEmpty() ? -1 : paths.indexOf(start.comName);
    const qsizetype first = at < 0 ? 0 : (start.skipIt ? at + 1 : at);
    for (qsizetype tried = 0; tried < paths.size(); ++tried) {
        // A cable that will not open (held by another program, a name that is
        // no port) does not end the search: the next cable may.
        const qsizetype index = (first + tried) % paths.size();
        const QString& path = paths[index];
        if (path.isEmpty() || (noEcho != nullptr && noEcho->LeftAlone(path))) {
            continue;
        }
        // Opening a port another program uses would purge what it reads and
        // put a poll into its conversation.
        if (source.HeldByAnotherProgram(*cables[static_cast<std::size_t>(index)])) {
            if (passed != nullptr) {
                passed->heldElsewhere = path;
            }
            continue;
        }
        if (port.Open(path)) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace LinkDiscovery
