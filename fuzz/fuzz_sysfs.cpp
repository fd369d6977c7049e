// The serial-port walker over a hostile sysfs tree: the input is a FuzzTree
// script, built afresh in a temporary folder for every run. Whatever the tree
// holds (names with ")" or "COM", missing, huge or unreadable attributes,
// pipes, links that loop or lead out of the tree) the walk ends, and every
// port it lists is a node under /dev whose USB device, if any, lies inside
// the tree, with both USB identifiers or neither and no control character
// in its texts.
#include "fuzz/FuzzPromise.h"
#include "fuzz/FuzzTree.h"
#include "link/PortSource.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Beside the tree: a USB device the tree's links may reach, which no listed
// port may ever name.
void WriteOutsideDevice(const fs::path& folder) {
    fs::create_directories(folder);
    for (const char* attribute : {"idVendor", "idProduct"}) {
        QFile file(QFile::decodeName(QByteArray::fromStdString((folder / attribute).native())));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(attribute[2] == 'V' ? "10c4\n" : "ea60\n");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    static const fs::path sandbox = fs::canonical(fs::path(QFile::encodeName(folder.path()).toStdString()));
    static const bool outsideWritten = (WriteOutsideDevice(sandbox / "outside"), true);
    Require(folder.isValid() && outsideWritten);

    const fs::path root = sandbox / "tree";
    std::error_code error;
    fs::remove_all(root, error);
    Require(fs::create_directory(root, error));
    FuzzTree(sandbox, root).Build(std::string_view(reinterpret_cast<const char*>(data), size));

    std::vector<SSerInfo> ports;
    SysfsPortSource(QFile::decodeName(QByteArray::fromStdString(root.native())), QStringLiteral("/dev"))
        .EnumeratePorts(ports);

    const QString rootText = QFile::decodeName(QByteArray::fromStdString(root.native()));
    const auto printable = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    };
    for (const SSerInfo& port : ports) {
        Require(port.path.startsWith(QStringLiteral("/dev/")) && port.path.size() > 5 &&
                port.path.indexOf(u'/', 5) < 0);
        Require(port.usbSysfsPath.isEmpty() || port.usbSysfsPath.startsWith(rootText + u'/'));
        Require(port.usbVendorId.has_value() == port.usbProductId.has_value());
        Require(!port.usbVendorId || !port.usbSysfsPath.isEmpty());
        Require(printable(port.usbSerial) && printable(port.usbProduct));
    }
    return 0;
}
