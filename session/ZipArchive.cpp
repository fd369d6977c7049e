/*
 * Unpacks a zip archive into a folder in two passes. The whole file is read into memory under a
 * size limit, and the end record is found from the back. ReadCentral parses every central
 * directory record, refusing unsafe names, zip64, multi-disk, encrypted, linked and unknown-method
 * entries, and Extract checks names, counts and unpacked sizes against Limits. A second pass then
 * makes the folders and, through Unpack, unpacks each file, checks its CRC-32 and writes it; every
 * failure returns a translated reason, and an empty text means success.
 */
#include "session/ZipArchive.h"

#include "files/DurableFile.h"
#include "files/UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <array>

namespace {

constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr qsizetype EndBytes = 22;
constexpr qsizetype CentralBytes = 46;
constexpr qsizetype LocalBytes = 30;
// The comment length is a 16-bit field, so the end record starts at most this many bytes before
// the last 22.
constexpr qsizetype LongestComment = 0xFFFF;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;
constexpr std::uint16_t EncryptedFlags = 0x0001 | 0x0040;
constexpr std::uint16_t UnixHost = 3;
// Octal file-type bits of a Unix mode, as kept in the upper half of the external attributes of an
// entry made on a Unix host.
constexpr std::uint32_t TypeBits = 0170000;
constexpr std::uint32_t RegularType = 0100000;
constexpr std::uint32_t FolderType = 0040000;
constexpr std::uint32_t LinkType = 0120000;

// Little-endian fields of the archive, every read checked against its end.
class Bytes {
public:
    explicit Bytes(const QByteArray& bytes) : bytes(bytes) {}
    bool Has(std::int64_t at, std::int64_t count) const {
        // Comparing count with size minus at, rather than at plus count with size, keeps a huge
        // offset from overflowing; at equal to size with count 0 is allowed.
        return at >= 0 && count >= 0 && at <= bytes.size() && count <= bytes.size() - at;
    }
    // These readers assume a prior Has call for the same range.
    std::uint16_t U16(qsizetype at) const { return static_cast<std::uint16_t>(Byte(at) | Byte(at + 1) << 8); }
    std::uint32_t U32(qsizetype at) const {
        return static_cast<std::uint32_t>(Byte(at)) | static_cast<std::uint32_t>(Byte(at + 1)) << 8 |
               static_cast<std::uint32_t>(Byte(at + 2)) << 16 |
               static_cast<std::uint32_t>(Byte(at + 3)) << 24;
    }
    const char* At(qsizetype at) const { return bytes.constData() + at; }
    qsizetype Size() const { return bytes.size(); }

private:
    std::uint32_t Byte(qsizetype at) const { return static_cast<std::uint8_t>(bytes[at]); }
    const QByteArray& bytes;
};

// Why an entry's name would leave the folder it is unpacked into, or is no
// plain relative path; empty when it is one.
QString WhyNameLeaves(const QString& name) {
    if (name.isEmpty()) {
        return QCoreApplication::translate("ZipArchive", "an entry has no name");
    }
    // Each check returns at the first fault it finds; a backslash is refused rather than read as a
    // separator.
    if (name.contains(u'\\')) {
        return QCoreApplication::translate("ZipArchive", "the name %1 holds a backslash").arg(name);
    }
    if (name.startsWith(u'/')) {
        return QCoreApplication::translate("ZipArchive", "the name %1 is absolute").arg(name);
    }
    if (name.contains(u':')) {
        return QCoreApplication::translate("ZipArchive", "the name %1 names a drive or a stream").arg(name);
    }
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return QCoreApplication::translate("ZipArchive", "the name %1 holds a control character").arg(name);
        }
    }
    // Splitting on '/' turns "a//b" into an empty part. Only the single trailing empty part of a
    // folder entry is dropped, so "a//b" and "a/./b" are refused below.
    QStringList parts = name.split(u'/');
    if (parts.last().isEmpty()) {
        parts.removeLast(); // a folder's entry ends with '/'
    }
    for (const QString& part : parts) {
        if (part == QStringLiteral("..")) {
            return QCoreApplication::translate("ZipArchive", "the name %1 leaves the folder (\"..\")").arg(name);
        }
        if (part.isEmpty() || part == QStringLiteral(".")) {
            return QCoreApplication::translate("ZipArchive", "the name %1 is no plain path").arg(name);
        }
    }
    return {};
}

QString MiB(std::int64_t bytes) {
    // Rounds down, so 1.5 MiB shows as 1.
    return QString::number(bytes >> 20);
}

// The central directory fields an entry needs later; folder is set for a name ending in '/' or for
// a Unix folder mode.
struct Entry {
    QString name;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedBytes = 0;
    std::uint32_t bytes = 0;
    std::uint32_t localHeader = 0;
    bool folder = false;
};

// Reads one central directory record at at; its length in length.
QString ReadCentral(const Bytes& zip, qsizetype at, Entry& entry, qsizetype& length) {
    // The offsets below follow the fixed 46-byte central record; its variable name, extra field
    // and comment come after it.
    if (!zip.Has(at, CentralBytes) || zip.U32(at) != CentralSignature) {
        return QCoreApplication::translate("ZipArchive", "its table of contents is damaged");
    }
    const std::uint16_t madeBy = zip.U16(at + 4);
    entry.flags = zip.U16(at + 8);
    entry.method = zip.U16(at + 10);
    entry.crc = zip.U32(at + 16);
    entry.packedBytes = zip.U32(at + 20);
    entry.bytes = zip.U32(at + 24);
    const std::uint16_t nameBytes = zip.U16(at + 28);
    const std::uint16_t extraBytes = zip.U16(at + 30);
    const std::uint16_t commentBytes = zip.U16(at + 32);
    const std::uint16_t disk = zip.U16(at + 34);
    const std::uint32_t attributes = zip.U32(at + 38);
    entry.localHeader = zip.U32(at + 42);
    // It is built from 16-bit parts in qsizetype, so it cannot overflow; the Has call after it
    // keeps the name that is read inside the file.
    length = CentralBytes + nameBytes + extraBytes + commentBytes;
    if (!zip.Has(at, length)) {
        return QCoreApplication::translate("ZipArchive", "its table of contents is damaged");
    }
    entry.name = QString::fromUtf8(zip.At(at + CentralBytes), nameBytes);
    if (const QString why = WhyNameLeaves(entry.name); !why.isEmpty()) {
        return why;
    }
    // All-ones values mark fields moved to a zip64 extra record, which is not parsed, so such
    // entries are refused.
    if (entry.packedBytes == 0xFFFFFFFF || entry.bytes == 0xFFFFFFFF || entry.localHeader == 0xFFFFFFFF ||
        disk == 0xFFFF) {
        return QCoreApplication::translate("ZipArchive", "%1 is stored as zip64, which this program does not read")
            .arg(entry.name);
    }
    if (disk != 0) {
        return QCoreApplication::translate("ZipArchive", "the archive spans several disks");
    }
    if ((entry.flags & EncryptedFlags) != 0) {
        return QCoreApplication::translate("ZipArchive", "%1 is encrypted").arg(entry.name);
    }
    entry.folder = entry.name.endsWith(u'/');
    // Only a Unix host's attributes carry a file type; entries from other hosts rely on the
    // trailing '/' alone. Type 0 means no mode was recorded and is accepted.
    if (madeBy >> 8 == UnixHost) {
        const std::uint32_t type = (attributes >> 16) & TypeBits;
        if (type == LinkType) {
            return QCoreApplication::translate("ZipArchive", "%1 is a link").arg(entry.name);
        }
        if (type != 0 && type != RegularType && type != FolderType) {
            return QCoreApplication::translate("ZipArchive", "%1 is no regular file").arg(entry.name);
        }
        entry.folder = entry.folder || type == FolderType;
    }
    // A folder by mode whose name lacks the trailing '/' is also refused here, so every folder
    // entry ends in '/'.
    if (entry.folder && (entry.bytes != 0 || !entry.name.endsWith(u'/'))) {
        return QCoreApplication::translate("ZipArchive", "%1 is a folder holding data").arg(entry.name);
    }
    if (entry.method != Stored && entry.method != Deflated) {
        return QCoreApplication::translate("ZipArchive", "%1 is packed by method %2, which this program does not read")
            .arg(entry.name)
            .arg(entry.method);
    }
    // Because both sizes must be equal, Unpack can copy entry.bytes from stored data after
    // checking only packedBytes.
    if (entry.method == Stored && entry.packedBytes != entry.bytes) {
        return QCoreApplication::translate("ZipArchive", "%1 is stored with two different sizes").arg(entry.name);
    }
    return {};
}

// The entry's bytes, unpacked and checked against its checksum.
QString Unpack(const Bytes& zip, const Entry& entry, QByteArray& bytes) {
    const qsizetype at = entry.localHeader;
    if (!zip.Has(at, LocalBytes) || zip.U32(at) != LocalSignature) {
        return QCoreApplication::translate("ZipArchive", "%1: its header is damaged").arg(entry.name);
    }
    if ((zip.U16(at + 6) & EncryptedFlags) != 0) {
        return QCoreApplication::translate("ZipArchive", "%1 is encrypted").arg(entry.name);
    }
    // The local header's own name and extra lengths are used, because they may differ from the
    // central record's. The sum is done in 64 bits, so a large offset cannot wrap.
    const std::int64_t data = std::int64_t{at} + LocalBytes + zip.U16(at + 26) + zip.U16(at + 28);
    if (!zip.Has(data, entry.packedBytes)) {
        return QCoreApplication::translate("ZipArchive", "%1 reaches past the end of the archive").arg(entry.name);
    }
    if (entry.method == Stored) {
        bytes = QByteArray(zip.At(static_cast<qsizetype>(data)), static_cast<qsizetype>(entry.bytes));
    } else {
        const std::optional<QByteArray> unpacked =
            ZipArchive::Inflate(zip.At(static_cast<qsizetype>(data)), entry.packedBytes, entry.bytes);
        if (!unpacked) {
            return QCoreApplication::translate("ZipArchive", "%1 does not unpack to the %2 bytes it declares")
                .arg(entry.name)
                .arg(entry.bytes);
        }
        bytes = *unpacked;
    }
    if (ZipArchive::Crc32(bytes) != entry.crc) {
        return QCoreApplication::translate("ZipArchive", "%1 is damaged (its checksum differs)").arg(entry.name);
    }
    return {};
}

} // namespace

std::uint32_t ZipArchive::Crc32(const QByteArray& bytes) {
    // The 256-entry table is built once, at compile time, by eight shift-and-xor steps for each
    // byte value; each input byte then costs one lookup.
    static constexpr std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            values[n] = c;
        }
        return values;
    }();
    // Starting from all ones and inverting at the end gives the CRC-32 that zip records; an empty
    // input gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

QString ZipArchive::Extract(const QString& archive, const QString& folder, const Limits& limits) {
    // The whole archive stays in memory for both passes, so limits.archiveBytes bounds memory as
    // well as file size.
    const UserFile::Contents contents = UserFile::ReadRegularFile(archive, limits.archiveBytes);
    switch (contents.status) {
    case UserFile::Status::Read:
        break;
    case UserFile::Status::Missing:
        return QCoreApplication::translate("ZipArchive", "there is no file %1").arg(archive);
    case UserFile::Status::NotRegular:
        return QCoreApplication::translate("ZipArchive", "%1 is no regular file").arg(archive);
    case UserFile::Status::TooLarge:
        return QCoreApplication::translate("ZipArchive", "%1 is larger than %2 MiB")
            .arg(archive, MiB(limits.archiveBytes));
    case UserFile::Status::Failed:
        return QCoreApplication::translate("ZipArchive", "%1 cannot be read").arg(archive);
    }
    const Bytes zip(contents.bytes);

    // The end record is the last thing in the file, followed only by its
    // comment.
    qsizetype end = -1;
    // The scan runs backwards from the latest possible start, and a file shorter than 22 bytes
    // skips it. The length check keeps a signature inside a comment from matching: in a 100-byte
    // file with no comment the record must start at 78.
    for (qsizetype at = zip.Size() - EndBytes; at >= 0 && at >= zip.Size() - EndBytes - LongestComment;
         --at) {
        if (zip.U32(at) == EndSignature && at + EndBytes + zip.U16(at + 20) == zip.Size()) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        return QCoreApplication::translate("ZipArchive", "%1 is no zip archive").arg(archive);
    }
    const std::uint16_t disk = zip.U16(end + 4);
    const std::uint16_t directoryDisk = zip.U16(end + 6);
    const std::uint16_t entriesHere = zip.U16(end + 8);
    const std::uint16_t entries = zip.U16(end + 10);
    const std::uint32_t directoryBytes = zip.U32(end + 12);
    const std::uint32_t directory = zip.U32(end + 16);
    if (entries == 0xFFFF || directoryBytes == 0xFFFFFFFF || directory == 0xFFFFFFFF) {
        return QCoreApplication::translate("ZipArchive", "%1 is a zip64 archive, which this program does not read")
            .arg(archive);
    }
    // entriesHere must equal entries, because every record is expected on this one disk.
    if (disk != 0 || directoryDisk != 0 || entriesHere != entries) {
        return QCoreApplication::translate("ZipArchive", "%1 spans several disks").arg(archive);
    }
    if (entries > limits.entries) {
        return QCoreApplication::translate("ZipArchive", "%1 holds %2 entries, more than %3")
            .arg(archive)
            .arg(entries)
            .arg(limits.entries);
    }
    // The directory must end before the end record, so the records read below cannot overlap it.
    if (!zip.Has(directory, directoryBytes) || std::int64_t{directory} + directoryBytes > end) {
        return QCoreApplication::translate("ZipArchive", "%1: its table of contents is damaged").arg(archive);
    }

    // Every entry is read and checked before the first is written.
    std::vector<Entry> read;
    QSet<QString> names;
    std::int64_t total = 0;
    qsizetype at = directory;
    // Each record starts where the previous one ended, and ReadCentral checks each record's
    // bounds, so a directory shorter than it claims is caught there.
    for (int index = 0; index < entries; ++index) {
        Entry entry;
        qsizetype length = 0;
        if (const QString why = ReadCentral(zip, at, entry, length); !why.isEmpty()) {
            return why;
        }
        at += length;
        // Two names one folder cannot tell apart (on Windows, nor by case).
        const QString key = entry.name.toLower().chopped(entry.name.endsWith(u'/') ? 1 : 0);
        if (names.contains(key)) {
            return QCoreApplication::translate("ZipArchive", "%1 is in the archive twice").arg(entry.name);
        }
        names.insert(key);
        // These sizes come from the directory and are checked before anything is unpacked; Unpack
        // then holds each entry to its declared size.
        if (entry.bytes > limits.entryBytes) {
            return QCoreApplication::translate("ZipArchive", "%1 unpacks to more than %2 MiB")
                .arg(entry.name, MiB(limits.entryBytes));
        }
        total += entry.bytes;
        if (total > limits.totalBytes) {
            return QCoreApplication::translate("ZipArchive", "%1 unpacks to more than %2 MiB")
                .arg(archive, MiB(limits.totalBytes));
        }
        read.push_back(entry);
    }
    // Records that run past the start of the end record mean the directory's counts and sizes
    // disagree.
    if (at > end) {
        return QCoreApplication::translate("ZipArchive", "%1: its table of contents is damaged").arg(archive);
    }

    const QDir top(folder);
    for (const Entry& entry : read) {
        // Every name has passed WhyNameLeaves, so each is a plain relative path under top.
        const QString path = top.filePath(entry.name);
        if (entry.folder) {
            if (!top.mkpath(entry.name)) {
                return QCoreApplication::translate("ZipArchive", "the folder %1 cannot be made").arg(entry.name);
            }
            continue;
        }
        QByteArray bytes;
        // Checksums are checked in this pass, one entry at a time, so a damaged entry returns
        // after the entries before it have been written.
        if (const QString why = Unpack(zip, entry, bytes); !why.isEmpty()) {
            return why;
        }
        const qsizetype slash = entry.name.lastIndexOf(u'/');
        // A file at the top level has no slash and needs no parent folder; parent folders are made
        // even when the archive lists no entry for them.
        if (slash > 0 && !top.mkpath(entry.name.left(slash))) {
            return QCoreApplication::translate("ZipArchive", "the folder of %1 cannot be made").arg(entry.name);
        }
        if (!DurableFile::WriteNew(path, bytes)) {
            return QCoreApplication::translate("ZipArchive", "%1 cannot be written").arg(entry.name);
        }
    }
    return {};
}
