// A .zip of any bytes, unpacked as a catalogue's archive is: the reader ends
// with an answer, and whatever it writes stays inside the folder it was given,
// each file no larger than the limit.
#include "fuzz/FuzzPromise.h"
#include "session/ZipArchive.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    Require(folder.isValid());
    const QString archive = folder.filePath(QStringLiteral("input.zip"));
    {
        QFile file(archive);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QTemporaryDir into(folder.filePath(QStringLiteral("into-XXXXXX")));
    Require(into.isValid());
    ZipArchive::Limits limits;
    limits.entryBytes = 1 << 20;
    limits.totalBytes = 4 << 20;
    ZipArchive::Extract(archive, into.path(), limits);

    const QString inside = QFileInfo(into.path()).canonicalFilePath() + u'/';
    QDirIterator written(into.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (written.hasNext()) {
        const QFileInfo entry(written.next());
        Require(!entry.isSymLink());
        Require(entry.canonicalFilePath().startsWith(inside));
        Require(entry.isDir() || entry.size() <= limits.entryBytes);
    }
    // Nothing beside the folder but the archive and the folders unpacked into.
    for (const QFileInfo& entry :
         QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        Require(entry.fileName() == QStringLiteral("input.zip") ||
                entry.fileName().startsWith(QStringLiteral("into-")));
    }
    return 0;
}
