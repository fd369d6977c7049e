#include "cli/PortSources.h"

#include <QDir>

std::unique_ptr<PortSource> MakePortSource(const QString& givenPort) {
    if (!givenPort.isEmpty()) {
        return std::make_unique<GivenPortSource>(givenPort);
    }
    // ZUDA_SYSTEM_ROOT stands in for "/": the serial devices are then read
    // from its sys/ and dev/ folders, and their holders from its proc/.
    // Tests point it at a fake tree; unset, the system's own are read.
    const QString root = qEnvironmentVariable("ZUDA_SYSTEM_ROOT");
    if (root.isEmpty()) {
        return std::make_unique<SysfsPortSource>();
    }
    return std::make_unique<SysfsPortSource>(QDir(root).filePath(QStringLiteral("sys")),
                                             QDir(root).filePath(QStringLiteral("dev")),
                                             QDir(root).filePath(QStringLiteral("proc")));
}
