#include "update/FirmwareDecoders.h"

#include "update/FirmwareFormats.h"

#include <QList>

#include <optional>

namespace FirmwareDecoders {

namespace {

constexpr char EndOfText = 0x1A;

std::optional<std::uint8_t> DigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<std::uint8_t>(digit - '0');
    }
    // Only upper-case letters count: the loaders' files never use others.
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<std::uint8_t>(digit - 'A' + 10);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> PairValue(char high, char low) {
    const auto first = DigitValue(high);
    const auto second = DigitValue(low);
    if (!first || !second) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*first << 4 | *second);
}

// Splits a text into its records; a checked image has no loose bytes.
std::optional<std::vector<Packet>> SplitRecords(const Packet& image) {
    std::vector<Packet> records;
    std::size_t offset = 0;
    while (offset < image.size()) {
        if (image.size() - offset < FirmwareFormats::RecordLengthBytes) {
            return std::nullopt; // one byte left over after the last record
        }
        const std::size_t length = static_cast<std::size_t>(image[offset]) << 8 | image[offset + 1];
        if (length > FirmwareFormats::MaxRecordDataBytes) {
            return std::nullopt; // would not fit one packet
        }
        const std::size_t recordBytes = FirmwareFormats::RecordLengthBytes + length;
        if (recordBytes > image.size() - offset) {
            return std::nullopt; // claims more bytes than the image holds
        }
        const auto start = image.begin() + static_cast<std::ptrdiff_t>(offset);
        records.emplace_back(start, start + static_cast<std::ptrdiff_t>(recordBytes));
        offset += recordBytes;
    }
    return records;
}

} // namespace

QByteArray TextModeView(const QByteArray& raw) {
    QByteArray text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == EndOfText) {
            break;
        }
        if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') {
            continue; // the line feed that follows stands for the pair
        }
        text.append(c);
    }
    return text;
}

ProgramCardImage DecodeProgramCardFile(const QByteArray& raw) {
    const QByteArray text = TextModeView(raw);
    ProgramCardImage result;
    Packet image;
    image.reserve(static_cast<std::size_t>(text.size() / 2));
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const auto byte = PairValue(text[i], text[i + 1]);
        if (!byte || image.size() == FirmwareFormats::ProgramCardImageBytes) {
            result.error = DecodeError::Format;
            return result;
        }
        image.push_back(*byte);
    }
    auto records = SplitRecords(image);
    if (!records) {
        result.error = DecodeError::Format;
        return result;
    }
    result.records = std::move(*records);
    result.totalBytes = static_cast<std::uint32_t>(image.size());
    return result;
}

RecordFile DecodeRecordFile(const QByteArray& raw) {
    const QByteArray text = TextModeView(raw);
    QList<QByteArray> lines = text.split('\n');
    // A final line break ends the last line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }

    RecordFile result;
    bool allEmpty = true;
    for (const QByteArray& line : lines) {
        allEmpty = allEmpty && line.isEmpty();
    }
    if (allEmpty) {
        result.error = DecodeError::Empty;
        return result;
    }

    std::uint32_t total = 0;
    for (const QByteArray& line : lines) {
        // An even length leaves a lone digit at the end: not a pair.
        if (line.isEmpty() || line[0] != ':' || line.size() % 2 == 0 ||
            static_cast<std::size_t>(line.size()) > FirmwareFormats::MaxRecordLineCharacters) {
            result.error = DecodeError::Format;
            result.lines.clear();
            return result;
        }
        Packet packet{FirmwareFormats::RecordStart};
        for (qsizetype i = 1; i + 1 < line.size(); i += 2) {
            const auto byte = PairValue(line[i], line[i + 1]);
            if (!byte) {
                result.error = DecodeError::Format;
                result.lines.clear();
                return result;
            }
            packet.push_back(*byte);
        }
        total += static_cast<std::uint32_t>(packet.size());
        result.lines.push_back(std::move(packet));
    }
    result.totalBytes = total;
    return result;
}

bool IsValidBlockFileSize(std::uint64_t bytes) {
    return bytes != 0 && bytes % FirmwareFormats::BlockBytes == 0 && bytes <= FirmwareFormats::MaxBlockFileBytes;
}

} // namespace FirmwareDecoders
