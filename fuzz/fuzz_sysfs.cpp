// The serial-port walker over a hostile sysfs tree: the input is a FuzzTree
// script, built afresh in a temporary folder for every run. Whatever the tree
// holds (names with ")" or "COM", missing, huge or unreadable attributes,
// pipes, links that loop or lead out of the tree) the walk ends, and every
// port it lists is a device inside the tree whose name rule gives back the
// node path under /dev.
#include "FuzzPromise.h"
#include "FuzzTree.h"
#include "LinkDiscovery.h"
#include "PortSource.h"

#include <QFile>
#include <QTemporaryDir>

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
    for (const SSerInfo& port : ports) {
        Require(port.devicePath.startsWith(rootText + u'/'));
        Require(port.friendlyName.startsWith(QStringLiteral("/dev/")) && port.friendlyName.endsWith(u')'));
        Require(LinkDiscovery::ComNameFromFriendlyName(port.friendlyName) + u')' == port.friendlyName);
    }
    return 0;
}
