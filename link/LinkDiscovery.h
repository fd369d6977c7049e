#pragma once

#include "link/CSerialPort.h"
#include "link/NoEchoPorts.h"
#include "link/PortSource.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// Recognises the link cable among the present serial devices and opens it.
namespace LinkDiscovery {

// A USB device's vendor and product identifiers.
struct UsbIds {
    quint16 vendor = 0;
    quint16 product = 0;
};

// The two USB identifier pairs of the link cable's bridge, tested in this order.
inline constexpr UsbIds CableUsbIds[] = {{0x10c4, 0xea60}, {0x10c8, 0xea61}};

// True when vendor and product are one of the cable's pairs (not a vendor of
// one and the product of the other).
bool IsCableUsbIds(quint16 vendor, quint16 product);

// True when the port is known to sit on a USB device with the cable's identifiers.
bool IsLinkCable(const SSerInfo& port);

// Empties port.portList, fills it from source, and opens the first entry the
// source takes for a cable whose port opens. True when the port is now open.
bool DiscoverLink(CSerialPort& port, PortSource& source);

// Where a search among several link cables begins: at the port named here
// (or just after it, when the device did not answer there), going on in list
// order and round to the start. An empty name, or one no longer in the list,
// begins at the first cable.
struct SearchStart {
    QString comName;
    bool skipIt = false;
};

// The port paths of the entries of list that source takes for link cables,
// in list order.
QStringList CablePorts(const PortSource& source, const std::vector<SSerInfo>& list);

// What a search passed over without opening it.
struct PassedOver {
    // A cable port another program holds open (the last such in the search).
    QString heldElsewhere;
};

// As DiscoverLink, trying the cables in the order start gives. A port that
// noEcho leaves alone, or that another program holds open, is passed over
// without being opened. The path of the port now open, or nothing.
std::optional<QString> DiscoverLinkFrom(CSerialPort& port, PortSource& source, const SearchStart& start,
                                        NoEchoPorts* noEcho = nullptr, PassedOver* passed = nullptr);

} // namespace LinkDiscovery
