#include "link/DeviceFolderWatch.h"
#include "link/PortHolders.h"
#include "link/PortSource.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Attribute files hold one short line; a longer file is not an attribute.
constexpr qint64 MaxAttributeBytes = 256;
constexpr qsizetype UsbIdentifierDigits = 4;

fs::path ToPath(const QString& text) {
    return fs::path(QFile::encodeName(text).toStdString());
}

QString ToText(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

bool IsWithin(const fs::path& path, const fs::path& root) {
    const auto [rootEnd, pathPosition] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

std::optional<QString> ReadAttribute(const fs::path& file) {
    // Opening a named pipe (or a device) waits for a writer that may never
    // come, and the walk would hang with it; attributes are regular files.
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    QFile attribute(ToText(file));
    if (!attribute.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return QString::fromUtf8(attribute.read(MaxAttributeBytes)).trimmed();
}

// "10C4\n" gives 0x10c4; anything but four hexadecimal digits is no identifier.
std::optional<quint16> ReadUsbIdentifier(const fs::path& file) {
    const std::optional<QString> value = ReadAttribute(file);
    if (!value || value->size() != UsbIdentifierDigits) {
        return std::nullopt;
    }
    const bool allHex = std::all_of(value->begin(), value->end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    constexpr int Hexadecimal = 16;
    return allHex ? std::optional<quint16>(value->toUShort(nullptr, Hexadecimal)) : std::nullopt;
}

// The serial number and product name are free text chosen by the device's
// maker and end up on a terminal: control characters are dropped.
QString ReadText(const fs::path& file) {
    QString kept;
    for (QChar c : ReadAttribute(file).value_or(QString())) {
        if (c.isPrint()) {
            kept += c;
        }
    }
    return kept;
}

// The USB device a tty hangs from is the nearest folder above it that has
// idVendor and idProduct (the USB interface in between has neither).
std::optional<fs::path> FindUsbDevice(fs::path folder, const fs::path& root) {
    std::error_code error;
    for (; folder != root && IsWithin(folder, root); folder = folder.parent_path()) {
        if (fs::is_regular_file(folder / "idVendor", error) &&
            fs::is_regular_file(folder / "idProduct", error)) {
            return folder;
        }
    }
    return std::nullopt;
}

void AddUsbFacts(const fs::path& usbDevice, SSerInfo& port) {
    port.usbSysfsPath = ToText(usbDevice);
    // Both identifiers or neither: half a pair names no device.
    const std::optional<quint16> vendor = ReadUsbIdentifier(usbDevice / "idVendor");
    const std::optional<quint16> product = ReadUsbIdentifier(usbDevice / "idProduct");
    if (vendor && product) {
        port.usbVendorId = vendor;
        port.usbProductId = product;
    }
    port.usbSerial = ReadText(usbDevice / "serial");
    port.usbProduct = ReadText(usbDevice / "product");
}

std::optional<SSerInfo> DescribePort(const fs::path& root, const fs::path& classEntry, const QString& name,
                                     const QString& devRoot) {
    // Virtual terminals (tty0.., console, ptmx) have no `device` link: no
    // hardware, no cable.
    std::error_code error;
    // A device lies inside the tree, never at its top: the sysfs root itself
    // is no hardware.
    const fs::path device = fs::canonical(classEntry / "device", error);
    if (error || device == root || !IsWithin(device, root)) {
        return std::nullopt;
    }
    SSerInfo port;
    port.path = QDir::cleanPath(devRoot + u'/' + name);
    if (const std::optional<fs::path> usbDevice = FindUsbDevice(device, root)) {
        AddUsbFacts(*usbDevice, port);
    }
    return port;
}

} // namespace

struct SysfsPortSource::Described {
    struct Entry {
        ino_t inode = 0;
        std::optional<SSerInfo> port;
    };
    using Listing = std::vector<std::pair<std::string, ino_t>>;

    // The class folder as one scan read it: its entries in the order the
    // folder lists them, when it last changed, and whether it is the kernel's
    // sysfs.
    struct Folder {
        Listing names;
        timespec changed{};
        bool isSysfs = false;
    };

    std::mutex mutex;
    std::string root;
    Folder last;
    std::vector<SSerInfo> lastPorts;
    std::map<std::string, Entry> entries;
};

namespace {

constexpr long SysfsMagic = 0x62656572;

bool SameListing(const SysfsPortSource::Described::Folder& a, const SysfsPortSource::Described::Folder& b) {
    return a.isSysfs == b.isSysfs && a.changed.tv_sec == b.changed.tv_sec &&
           a.changed.tv_nsec == b.changed.tv_nsec && a.names == b.names;
}

// Reads the class folder; false when it cannot be read.
bool ReadClassFolder(const fs::path& classFolder, SysfsPortSource::Described::Folder& folder) {
    DIR* listing = opendir(classFolder.c_str());
    if (listing == nullptr) {
        return false;
    }
    struct stat status {};
    struct statfs system {};
    if (fstat(dirfd(listing), &status) == 0) {
        // A change time too, as a folder's time of change can be set back.
        folder.changed = status.st_mtim.tv_sec > status.st_ctim.tv_sec ||
                                 (status.st_mtim.tv_sec == status.st_ctim.tv_sec &&
                                  status.st_mtim.tv_nsec > status.st_ctim.tv_nsec)
                             ? status.st_mtim
                             : status.st_ctim;
    }
    folder.isSysfs = fstatfs(dirfd(listing), &system) == 0 && static_cast<long>(system.f_type) == SysfsMagic;
    while (const dirent* entry = readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
            folder.names.emplace_back(name, entry->d_ino);
        }
    }
    closedir(listing);
    return true;
}

} // namespace

SysfsPortSource::SysfsPortSource(QString sysfsRoot, QString devRoot, QString procRoot)
    : sysfsRoot(std::move(sysfsRoot)), devRoot(std::move(devRoot)), procRoot(std::move(procRoot)),
      described(std::make_shared<Described>()) {}

bool SysfsPortSource::HeldByAnotherProgram(const SSerInfo& port) const {
    if (port.path.isEmpty()) {
        return false;
    }
    const long self = static_cast<long>(::getpid());
    const std::vector<PortHolder> holders = FindPortHolders(procRoot, port.path);
    return std::any_of(holders.begin(), holders.end(), [self](const PortHolder& holder) { return holder.pid != self; });
}

std::unique_ptr<PortChangeWatch> SysfsPortSource::WatchChanges() { return WatchDeviceFolder(devRoot); }

// Scans while searching for a cable come up to five times a second, and on a machine
// with many terminals walking each one's links was most of the search's cost.
// An unchanged class folder gives the last scan's ports again; a changed one is
// walked only for its new entries where the kernel's inode numbers tell new
// from old (sysfs never gives a new device an inode number seen before). Any
// other tree (a copy, a test's) is walked whole whenever its folder changed.
void SysfsPortSource::EnumeratePorts(std::vector<SSerInfo>& list) {
    std::error_code error;
    const fs::path root = fs::canonical(ToPath(sysfsRoot), error);
    if (error) {
        return;
    }
    const fs::path classFolder = root / "class" / "tty";
    std::lock_guard lock(described->mutex);
    Described::Folder folder;
    folder.names.reserve(described->last.names.size() + 8);
    if (!ReadClassFolder(classFolder, folder)) {
        return;
    }
    if (described->root != root.native()) {
        described->root = root.native();
        described->last = {};
        described->lastPorts.clear();
        described->entries.clear();
    } else if (SameListing(folder, described->last)) {
        list.insert(list.end(), described->lastPorts.begin(), described->lastPorts.end());
        return;
    }
    described->last = folder;
    if (!folder.isSysfs) {
        described->entries.clear();
    }

    // The kernel lists in no particular order; by name the same cable wins every time.
    std::sort(folder.names.begin(), folder.names.end());
    std::map<std::string, Described::Entry> current;
    for (const auto& [name, inode] : folder.names) {
        const auto known = described->entries.find(name);
        if (known != described->entries.end() && known->second.inode == inode) {
            current.emplace(name, std::move(known->second));
        } else {
            current.emplace(name, Described::Entry{inode, DescribePort(root, classFolder / name,
                                                                       QFile::decodeName(QByteArray::fromStdString(name)),
                                                                       devRoot)});
        }
    }
    described->entries = std::move(current);
    described->lastPorts.clear();
    for (const auto& [name, entry] : described->entries) {
        if (entry.port) {
            described->lastPorts.push_back(*entry.port);
        }
    }
    list.insert(list.end(), described->lastPorts.begin(), described->lastPorts.end());
}

std::unique_ptr<PortSource> MakeSystemPortSource() {
    return std::make_unique<SysfsPortSource>();
}
