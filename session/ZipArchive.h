#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// A small, careful reader of .zip files as catalogues are handed out: stored
// and deflated entries, one disk, no encryption, no zip64. Everything is
// bounded before it is read: the archive's size, the number of entries, each
// entry's and all entries' unpacked sizes; a deflated entry that unpacks to
// more or less than it declares, or whose checksum differs, is refused. An
// entry whose name leaves the folder it is unpacked into (an absolute name,
// a drive, "..", a backslash) or that is a link is refused with its name.
namespace ZipArchive {

struct Limits {
    std::int64_t archiveBytes = std::int64_t{512} << 20;
    int entries = 4096;
    std::int64_t entryBytes = std::int64_t{256} << 20;
    std::int64_t totalBytes = std::int64_t{768} << 20;
};

// Unpacks archive into folder, which exists and is empty. Empty on success,
// else why not in plain words; what was unpacked before a refusal stays for
// the caller to remove with the folder.
QString Extract(const QString& archive, const QString& folder, const Limits& limits = {});

// The raw deflate stream of one entry, unpacked: exactly expectedBytes, or
// nothing (ZipInflateZlib.cpp).
std::optional<QByteArray> Inflate(const char* data, std::int64_t size, std::int64_t expectedBytes);

// The CRC-32 of a zip entry (the polynomial 0xEDB88320).
std::uint32_t Crc32(const QByteArray& bytes);

} // namespace ZipArchive
