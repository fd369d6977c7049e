#include "link/PortHolders.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Reads at most this much of a command line or of the lock table.
constexpr qint64 MaxProcFileBytes = 1 << 20;

QByteArray ReadProcFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {};
    }
    return file.read(MaxProcFileBytes);
}

QStringList ProcessIds(const QString& procRoot) {
    QStringList pids;
    for (const QString& entry : QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toLong(&number);
        if (number) {
            pids << entry;
        }
    }
    return pids;
}

PortHolder Describe(const QString& procRoot, const QString& pid, bool locks) {
    PortHolder holder;
    holder.pid = pid.toLong();
    holder.locks = locks;
    QByteArray commandLine = ReadProcFile(procRoot + u'/' + pid + QStringLiteral("/cmdline"));
    while (commandLine.endsWith('\0')) {
        commandLine.chop(1);
    }
    holder.command = QString::fromLocal8Bit(commandLine.replace('\0', ' '));
    holder.name =
        QString::fromLocal8Bit(ReadProcFile(procRoot + u'/' + pid + QStringLiteral("/comm"))).trimmed();
    if (holder.command.isEmpty()) {
        holder.command = holder.name;
    }
    return holder;
}

void AddOrMark(std::vector<PortHolder>& holders, PortHolder holder) {
    const auto same = std::find_if(holders.begin(), holders.end(),
                                   [&](const PortHolder& known) { return known.pid == holder.pid; });
    if (same == holders.end()) {
        holders.push_back(std::move(holder));
    } else {
        same->locks = same->locks || holder.locks;
    }
}

// Every process with an open character device of that number.
void AddOpeners(std::vector<PortHolder>& holders, const QString& procRoot, dev_t device) {
    for (const QString& pid : ProcessIds(procRoot)) {
        const QString fdFolder = procRoot + u'/' + pid + QStringLiteral("/fd");
        for (const QString& fd :
             QDir(fdFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // stat follows the descriptor's link to the open file itself,
            // whatever its name in the holder's namespace.
            struct stat opened {};
            if (::stat(QFile::encodeName(fdFolder + u'/' + fd).constData(), &opened) == 0 &&
                S_ISCHR(opened.st_mode) && opened.st_rdev == device) {
                AddOrMark(holders, Describe(procRoot, pid, false));
                break;
            }
        }
    }
}

// /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 00:05:123 0 EOF", the file
// named by its file system's device (hexadecimal major:minor) and inode.
void AddLockers(std::vector<PortHolder>& holders, const QString& procRoot, const struct stat& node) {
    const QString wanted = QStringLiteral("%1:%2:%3")
                               .arg(major(node.st_dev), 2, 16, QChar(u'0'))
                               .arg(minor(node.st_dev), 2, 16, QChar(u'0'))
                               .arg(static_cast<qulonglong>(node.st_ino));
    const QList<QByteArray> lines = ReadProcFile(procRoot + QStringLiteral("/locks")).split('\n');
    for (const QByteArray& line : lines) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(u' ');
        // A waiting lock has "->" after its number; its fields move by one.
        const qsizetype shift = fields.size() > 1 && fields[1] == QStringLiteral("->") ? 1 : 0;
        if (fields.size() < 6 + shift || fields[5 + shift] != wanted) {
            continue;
        }
        AddOrMark(holders, Describe(procRoot, fields[4 + shift], true));
    }
}

} // namespace

std::vector<PortHolder> FindPortHolders(const QString& procRoot, const QString& nodePath) {
    std::vector<PortHolder> holders;
    struct stat node {};
    if (::stat(QFile::encodeName(nodePath).constData(), &node) != 0) {
        return holders;
    }
    if (S_ISCHR(node.st_mode)) {
        AddOpeners(holders, procRoot, node.st_rdev);
    }
    AddLockers(holders, procRoot, node);
    return holders;
}

std::vector<PortHolder> FindDeviceHolders(const QString& procRoot, unsigned majorNumber,
                                          unsigned minorNumber) {
    std::vector<PortHolder> holders;
    AddOpeners(holders, procRoot, makedev(majorNumber, minorNumber));
    return holders;
}
