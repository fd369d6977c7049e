#include "link/ComPortFacts.h"

#include "link/ComPortName.h"

#include <QStringList>

namespace ComPortFacts {

namespace {

constexpr qsizetype IdDigits = 4;
constexpr QStringView VendorMark = u"vid_";
constexpr QStringView ProductMark = u"&pid_";

// "vid_10c4&pid_ea60", as interface paths spell a pair.
QString Spelled(const LinkDiscovery::UsbIds& ids) {
    constexpr int Width = static_cast<int>(IdDigits);
    constexpr int Hexadecimal = 16;
    return QStringLiteral("vid_%1&pid_%2")
        .arg(ids.vendor, Width, Hexadecimal, QLatin1Char('0'))
        .arg(ids.product, Width, Hexadecimal, QLatin1Char('0'));
}

// Four lower-case hexadecimal digits at position at of text.
std::optional<quint16> IdAt(const QString& text, qsizetype at) {
    if (at + IdDigits > text.size()) {
        return std::nullopt;
    }
    quint16 value = 0;
    for (qsizetype i = at; i < at + IdDigits; ++i) {
        const QChar c = text.at(i);
        int digit = 0;
        if (c >= u'0' && c <= u'9') {
            digit = c.unicode() - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c.unicode() - u'a' + 10;
        } else {
            return std::nullopt;
        }
        value = static_cast<quint16>(value * 16 + digit);
    }
    return value;
}

// The pair spelled at position at, if one is.
std::optional<LinkDiscovery::UsbIds> IdsAt(const QString& text, qsizetype at) {
    if (!QStringView(text).mid(at).startsWith(VendorMark)) {
        return std::nullopt;
    }
    const qsizetype productMarkAt = at + VendorMark.size() + IdDigits;
    const std::optional<quint16> vendor = IdAt(text, at + VendorMark.size());
    if (!vendor || !QStringView(text).mid(productMarkAt).startsWith(ProductMark)) {
        return std::nullopt;
    }
    const std::optional<quint16> product = IdAt(text, productMarkAt + ProductMark.size());
    if (!product) {
        return std::nullopt;
    }
    return LinkDiscovery::UsbIds{*vendor, *product};
}

} // namespace

std::optional<LinkDiscovery::UsbIds> UsbIdsFromDevicePath(const QString& devicePath) {
    // An interface path never starts with its USB identifiers, so a hit at
    // the very first character is not one.
    constexpr qsizetype FirstAllowedPosition = 1;
    // The cable's pairs first and in their order: another device's pair
    // earlier in the path does not hide the cable's.
    for (const LinkDiscovery::UsbIds& cable : LinkDiscovery::CableUsbIds) {
        if (devicePath.indexOf(Spelled(cable), FirstAllowedPosition, Qt::CaseSensitive) >= 0) {
            return cable;
        }
    }
    for (qsizetype at = devicePath.indexOf(VendorMark, FirstAllowedPosition, Qt::CaseSensitive); at >= 0;
         at = devicePath.indexOf(VendorMark, at + 1, Qt::CaseSensitive)) {
        if (const std::optional<LinkDiscovery::UsbIds> ids = IdsAt(devicePath, at)) {
            return ids;
        }
    }
    return std::nullopt;
}

QString UsbSerialFromDevicePath(const QString& devicePath) {
    const std::optional<LinkDiscovery::UsbIds> ids = UsbIdsFromDevicePath(devicePath);
    if (!ids) {
        return {};
    }
    const QStringList parts = devicePath.split(u'#');
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        if (parts[i].startsWith(Spelled(*ids), Qt::CaseSensitive)) {
            const QString& next = parts[i + 1];
            const bool isSerial = !next.isEmpty() && !next.contains(u'&') && !next.startsWith(u'{');
            return isSerial ? next : QString();
        }
    }
    return {};
}

SSerInfo Describe(const QString& devicePath, const QString& friendlyName, const QString& registryPortName) {
    SSerInfo port;
    port.path = ComPortName::PortName(friendlyName, registryPortName);
    if (const std::optional<LinkDiscovery::UsbIds> ids = UsbIdsFromDevicePath(devicePath)) {
        port.usbVendorId = ids->vendor;
        port.usbProductId = ids->product;
        port.usbSerial = UsbSerialFromDevicePath(devicePath);
    }
    return port;
}

} // namespace ComPortFacts
