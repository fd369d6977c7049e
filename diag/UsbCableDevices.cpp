#include "diag/UsbCableDevices.h"

#include "link/LinkDiscovery.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr qint64 MaxAttributeBytes = 256;

fs::path ToPath(const QString& text) {
    return fs::path(QFile::encodeName(text).toStdString());
}
QString ToText(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// Attributes are short regular files; anything else (a pipe planted in a
// tree) is not read.
QString ReadAttribute(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return {};
    }
    QFile attribute(ToText(file));
    if (!attribute.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(attribute.read(MaxAttributeBytes)).trimmed();
}

std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back(entry->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The two identifiers as sysfs spells them ("10c4", "ea60"), one of the
// cable's pairs. Both of the cable's numbers need all four digits, so no
// prefix or sign the number reading allows can make one.
bool IsCableIdentifier(const QString& vendor, const QString& product) {
    constexpr qsizetype Digits = 4;
    constexpr int Hexadecimal = 16;
    bool vendorRead = false;
    bool productRead = false;
    const ushort vendorId = vendor.toUShort(&vendorRead, Hexadecimal);
    const ushort productId = product.toUShort(&productRead, Hexadecimal);
    return vendor.size() == Digits && product.size() == Digits && vendorRead && productRead &&
           LinkDiscovery::IsCableUsbIds(vendorId, productId);
}

// The serial devices a driver made under an interface: usb-serial puts
// ttyUSB<n> folders there, the modem class driver a tty/ folder.
QStringList TtysOf(const fs::path& interface) {
    QStringList ttys;
    for (const fs::path& entry : SortedEntries(interface)) {
        const QString name = ToText(entry.filename());
        if (name == QStringLiteral("tty")) {
            for (const fs::path& tty : SortedEntries(entry)) {
                ttys << ToText(tty.filename());
            }
        } else if (name.startsWith(QStringLiteral("tty"))) {
            ttys << name;
        }
    }
    return ttys;
}

UsbInterface DescribeInterface(const fs::path& interface) {
    UsbInterface described;
    described.name = ToText(interface.filename());
    std::error_code error;
    const fs::path driver = fs::read_symlink(interface / "driver", error);
    if (!error) {
        described.driver = ToText(driver.filename());
    }
    described.ttys = TtysOf(interface);
    return described;
}

std::optional<UsbCableDevice> DescribeDevice(const fs::path& entry) {
    const QString vendor = ReadAttribute(entry / "idVendor").toLower();
    const QString product = ReadAttribute(entry / "idProduct").toLower();
    if (!IsCableIdentifier(vendor, product)) {
        return std::nullopt;
    }
    UsbCableDevice device;
    device.busPath = ToText(entry.filename());
    device.vendorId = vendor;
    device.productId = product;
    device.product = ReadAttribute(entry / "product");
    device.manufacturer = ReadAttribute(entry / "manufacturer");
    device.serial = ReadAttribute(entry / "serial");
    device.deviceNumbers = ReadAttribute(entry / "dev");
    // The interfaces are the folders named "<device>:<configuration>.<number>".
    const QString interfacePrefix = device.busPath + u':';
    for (const fs::path& child : SortedEntries(entry)) {
        std::error_code error;
        if (ToText(child.filename()).startsWith(interfacePrefix) && fs::is_directory(child, error)) {
            device.interfaces.push_back(DescribeInterface(child));
        }
    }
    return device;
}

} // namespace

std::vector<UsbCableDevice> FindUsbCableDevices(const QString& sysRoot) {
    std::vector<UsbCableDevice> found;
    for (const fs::path& entry : SortedEntries(ToPath(sysRoot) / "bus" / "usb" / "devices")) {
        if (std::optional<UsbCableDevice> device = DescribeDevice(entry)) {
            found.push_back(std::move(*device));
        }
    }
    return found;
}
