#include "link/PortNode.h"

#include <QFile>

#include <sys/stat.h>

std::optional<QString> PortNodeIdentity(const QString& path) {
    // Followed through links: a name that points to another device now is
    // another device.
    struct stat node {};
    if (::stat(QFile::encodeName(path).constData(), &node) != 0) {
        return std::nullopt;
    }
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(static_cast<qulonglong>(node.st_dev))
        .arg(static_cast<qulonglong>(node.st_ino))
        .arg(static_cast<qulonglong>(node.st_rdev))
        .arg(static_cast<qlonglong>(node.st_ctim.tv_sec))
        .arg(static_cast<qlonglong>(node.st_ctim.tv_nsec));
}
