#include "session/ZipArchive.h"

#include <zlib.h>

std::optional<QByteArray> ZipArchive::Inflate(const char* data, std::int64_t size,
                                              std::int64_t expectedBytes) {
    if (size < 0 || expectedBytes < 0 || size > UINT32_MAX || expectedBytes > UINT32_MAX) {
        return std::nullopt;
    }
    // One byte more than declared is room to notice a stream that would
    // unpack to more: it is refused, not cut.
    QByteArray out(static_cast<qsizetype>(expectedBytes) + 1, Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits: a raw deflate stream, as a zip entry holds it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // All input and all room are given at once, so the stream either ends
    // or stops for want of one of them: no loop that could go on.
    const int result = inflate(&stream, Z_FINISH);
    const std::int64_t produced = static_cast<std::int64_t>(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != expectedBytes) {
        return std::nullopt;
    }
    out.truncate(static_cast<qsizetype>(expectedBytes));
    return out;
}
