#include "session/ZipArchive.h"

// A build without zlib reads stored entries only.
bool ZipArchive::CanInflate() {
    return false;
}

std::optional<QByteArray> ZipArchive::Inflate(const char*, std::int64_t, std::int64_t) {
    return std::nullopt;
}
