#include "catalogue/InstalledCatalogues.h"

#include "files/DurableFile.h"
#include "files/UserFile.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>

namespace {

// The in-use file holds two short lines; anything longer is no file of ours.
constexpr std::int64_t InUseFileLimit = 4096;

const QString CurrentKey = QStringLiteral("current=");
const QString PreviousKey = QStringLiteral("previous=");

} // namespace

bool InstalledCatalogues::IsPlainName(const QString& name) {
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || name.size() > 128) {
        return false;
    }
    for (const QChar c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'.' || c == u'-' || c == u'_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

InstalledCatalogues::Record InstalledCatalogues::Read() const {
    if (root.isEmpty()) {
        return {};
    }
    // The file is the user's to break: read without waiting, and only when it
    // is a small regular file.
    const UserFile::Contents contents =
        UserFile::ReadRegularFile(QDir(root).filePath(QLatin1String(InUseFile)), InUseFileLimit);
    if (contents.status != UserFile::Status::Read) {
        return {};
    }
    Record record;
    for (const QString& line : QString::fromUtf8(contents.bytes).split(u'\n')) {
        if (line.startsWith(CurrentKey)) {
            record.current = line.mid(CurrentKey.size()).trimmed();
        } else if (line.startsWith(PreviousKey)) {
            record.previous = line.mid(PreviousKey.size()).trimmed();
        }
    }
    if (!IsPlainName(record.current)) {
        record.current.clear();
    }
    if (!IsPlainName(record.previous)) {
        record.previous.clear();
    }
    return record;
}

QString InstalledCatalogues::FolderOf(const QString& name) const {
    if (root.isEmpty() || !IsPlainName(name)) {
        return {};
    }
    return QDir(root).absoluteFilePath(name) + u'/';
}

QString InstalledCatalogues::MakeNewFolder() const {
    if (root.isEmpty() || !QDir().mkpath(root)) {
        return {};
    }
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name =
            QStringLiteral("catalogue-%1-%2")
                .arg(stamp)
                .arg(QRandomGenerator::global()->generate() & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        // mkdir fails on a name that exists: each install gets a folder no
        // one else has written.
        if (QDir(root).mkdir(name)) {
            return name;
        }
    }
    return {};
}

bool InstalledCatalogues::Switch(const Record& record) const {
    if (root.isEmpty() || !QDir().mkpath(root)) {
        return false;
    }
    const QString inUse = QDir(root).filePath(QLatin1String(InUseFile));
    const QString beside = inUse + QStringLiteral(".new");
    QFile::remove(beside);
    const QByteArray text =
        (CurrentKey + record.current + u'\n' + PreviousKey + record.previous + u'\n').toUtf8();
    if (!DurableFile::WriteNew(beside, text)) {
        QFile::remove(beside);
        return false;
    }
    // The folders named must be on the disk before the name that counts them.
    if (!DurableFile::SyncFolder(root) || !DurableFile::Replace(beside, inUse)) {
        QFile::remove(beside);
        return false;
    }
    return true;
}

void InstalledCatalogues::RemoveUnused(const Record& record) const {
    if (root.isEmpty()) {
        return;
    }
    const QDir top(root);
    // Links are never followed into: a link in the root is removed as a link.
    for (const QFileInfo& entry : top.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString name = entry.fileName();
        if (name == record.current || name == record.previous) {
            continue;
        }
        if (entry.isSymLink()) {
            QFile::remove(entry.absoluteFilePath());
        } else {
            QDir(entry.absoluteFilePath()).removeRecursively();
        }
    }
}
