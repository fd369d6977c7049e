#pragma once

#include <QDir>
#include <QString>

// Where the diagnosis reads the system: sysfs, the device nodes and the
// process table. The real folders in the program, a fake tree in tests.
struct SystemRoots {
    QString sys = QStringLiteral("/sys");
    QString dev = QStringLiteral("/dev");
    QString proc = QStringLiteral("/proc");
    // The folders where udev rules are installed, the package's first.
    QStringList udevRules{QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/lib/udev/rules.d"),
                          QStringLiteral("/etc/udev/rules.d")};

    // The same folders under another root ("/" gives the real ones).
    static SystemRoots Under(const QString& root) {
        const QDir top(root);
        SystemRoots roots;
        roots.sys = top.filePath(QStringLiteral("sys"));
        roots.dev = top.filePath(QStringLiteral("dev"));
        roots.proc = top.filePath(QStringLiteral("proc"));
        roots.udevRules = {top.filePath(QStringLiteral("usr/lib/udev/rules.d")),
                           top.filePath(QStringLiteral("lib/udev/rules.d")),
                           top.filePath(QStringLiteral("etc/udev/rules.d"))};
        return roots;
    }
};
