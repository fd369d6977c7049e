#pragma once

#include "catalogue/ProductCatalogue.h"
#include "tools/catalogue-builder/CatalogueWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <cstdint>
#include <zlib.h>

// A catalogue as a maker hands it out, made outside the program's own build:
// the demo catalogue's SQL (with some text replaced, to tell it apart or to
// break it) written with the program's key or another, and the demo firmware
// files copied beside it. ZUDA_DEMO_SQL and ZUDA_RUNTIME_DIR name the demo's
// source and the built firmware.
class CatalogueSource {
public:
    using Replacements = QList<QPair<QByteArray, QByteArray>>;

    explicit CatalogueSource(const Replacements& replace = {},
                             const QByteArray& key = QByteArray(ProductCatalogue::PassPhrase)) {
        QFile source(QStringLiteral(ZUDA_DEMO_SQL));
        source.open(QIODevice::ReadOnly);
        QByteArray sql = source.readAll();
        for (const auto& [from, to] : replace) {
            sql.replace(from, to);
        }
        written = WriteCatalogue(Path() + QStringLiteral("/ProductData.db"), sql, key).written;
        QDir(Path()).mkdir(QStringLiteral("Firmware"));
        const QDir built(QStringLiteral(ZUDA_RUNTIME_DIR "/Firmware"));
        for (const QString& file : built.entryList(QDir::Files)) {
            written = written && QFile::copy(built.filePath(file), FirmwarePath(file));
        }
    }
    bool Written() const { return written && folder.isValid(); }
    QString Path() const { return folder.path(); }
    QString FirmwarePath(const QString& file) const {
        return folder.path() + QStringLiteral("/Firmware/") + file;
    }

private:
    QTemporaryDir folder;
    bool written = false;
};

// A .zip written here, byte by byte, so a test can make archives no zip
// program would: names that leave the folder, links, lies about sizes.
class ZipWriter {
public:
    struct Entry {
        QByteArray name;
        QByteArray bytes;
        bool deflate = false;
        std::uint16_t flags = 0;
        std::uint16_t method = 0xFFFF;    // 0xFFFF: as deflate says
        std::uint32_t unixMode = 0100644; // 0120777 for a link
        std::int64_t declaredBytes = -1;  // -1: the real size
        std::int64_t declaredCrc = -1;    // -1: the real checksum
    };

    void Add(const Entry& entry) { entries.append(entry); }
    void Add(const QByteArray& name, const QByteArray& bytes, bool deflate = true) {
        Entry entry;
        entry.name = name;
        entry.bytes = bytes;
        entry.deflate = deflate;
        entries.append(entry);
    }
    // Every file under folder, named relative to prefix.
    void AddFolder(const QString& folder, const QByteArray& prefix = {}) {
        const QDir top(folder);
        for (const QString& file : top.entryList(QDir::Files)) {
            QFile in(top.filePath(file));
            in.open(QIODevice::ReadOnly);
            Add(prefix + file.toUtf8(), in.readAll());
        }
        for (const QString& sub : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            AddFolder(top.filePath(sub), prefix + sub.toUtf8() + '/');
        }
    }

    // The archive; with zip64 the end record says so.
    QByteArray Bytes(bool zip64 = false) const {
        QByteArray out;
        QByteArray directory;
        for (const Entry& entry : entries) {
            const QByteArray packed = entry.deflate ? Deflate(entry.bytes) : entry.bytes;
            const std::uint16_t method = entry.method != 0xFFFF ? entry.method : (entry.deflate ? 8 : 0);
            const std::uint32_t crc =
                entry.declaredCrc >= 0 ? static_cast<std::uint32_t>(entry.declaredCrc)
                                       : static_cast<std::uint32_t>(
                                             crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.constData()),
                                                   static_cast<uInt>(entry.bytes.size())));
            const std::uint32_t size = entry.declaredBytes >= 0
                                           ? static_cast<std::uint32_t>(entry.declaredBytes)
                                           : static_cast<std::uint32_t>(entry.bytes.size());
            const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
            Put32(out, 0x04034b50);
            Put16(out, 20);
            Put16(out, entry.flags);
            Put16(out, method);
            Put32(out, 0);
            Put32(out, crc);
            Put32(out, static_cast<std::uint32_t>(packed.size()));
            Put32(out, size);
            Put16(out, static_cast<std::uint16_t>(entry.name.size()));
            Put16(out, 0);
            out += entry.name;
            out += packed;

            Put32(directory, 0x02014b50);
            Put16(directory, 3 << 8 | 20);
            Put16(directory, 20);
            Put16(directory, entry.flags);
            Put16(directory, method);
            Put32(directory, 0);
            Put32(directory, crc);
            Put32(directory, static_cast<std::uint32_t>(packed.size()));
            Put32(directory, size);
            Put16(directory, static_cast<std::uint16_t>(entry.name.size()));
            Put16(directory, 0);
            Put16(directory, 0);
            Put16(directory, 0);
            Put16(directory, 0);
            Put32(directory, entry.unixMode << 16);
            Put32(directory, offset);
            directory += entry.name;
        }
        const std::uint32_t start = static_cast<std::uint32_t>(out.size());
        out += directory;
        Put32(out, 0x06054b50);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, static_cast<std::uint16_t>(entries.size()));
        Put16(out, zip64 ? 0xFFFF : static_cast<std::uint16_t>(entries.size()));
        Put32(out, static_cast<std::uint32_t>(directory.size()));
        Put32(out, zip64 ? 0xFFFFFFFF : start);
        Put16(out, 0);
        return out;
    }
    bool Save(const QString& path, bool zip64 = false) const {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(Bytes(zip64)) >= 0;
    }

    static QByteArray Deflate(const QByteArray& bytes) {
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        out.truncate(static_cast<qsizetype>(stream.total_out));
        deflateEnd(&stream);
        return out;
    }

private:
    static void Put16(QByteArray& out, std::uint32_t value) {
        out.append(static_cast<char>(value & 0xFF));
        out.append(static_cast<char>((value >> 8) & 0xFF));
    }
    static void Put32(QByteArray& out, std::uint32_t value) {
        Put16(out, value & 0xFFFF);
        Put16(out, value >> 16);
    }

    QList<Entry> entries;
};
