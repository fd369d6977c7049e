#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace devicesim {

// Firmware files for the simulated devices, and what a device must hold once
// one has been written into it: worked out here from the bytes, not by the
// program's decoders. Each image carries SimulatedDevice::VersionMarker with
// the given four version bytes, so a written device reports that version.
struct SimFirmware {
    QByteArray content;              // the file's bytes
    std::vector<std::uint8_t> flash; // the device's flash after the transfer
    int packets = 0;                 // packets the transfer takes
};

namespace detail {
inline QByteArray FillBytes(int packet, int length, const QByteArray& head) {
    QByteArray bytes = head;
    while (bytes.size() < length) {
        bytes.append(char((packet * 31 + bytes.size() * 7 + 5) & 0xFF));
    }
    return bytes;
}
inline QByteArray Marker(const std::uint8_t (&version)[4]) {
    QByteArray marker("ZVER");
    for (std::uint8_t byte : version) {
        marker.append(char(byte));
    }
    return marker;
}
} // namespace detail

// .xup text: records of 40 data bytes behind their two length bytes.
inline SimFirmware ProgramCardFirmware(int records, const std::uint8_t (&version)[4]) {
    SimFirmware firmware;
    QByteArray image;
    for (int record = 0; record < records; ++record) {
        const QByteArray bytes = detail::FillBytes(record, 40, record == 0 ? detail::Marker(version) : QByteArray());
        image.append(char(0)).append(char(bytes.size())).append(bytes);
        firmware.flash.insert(firmware.flash.end(), bytes.begin(), bytes.end());
    }
    firmware.content = image.toHex().toUpper();
    firmware.packets = records;
    return firmware;
}

// Colon-record text: lines of 16 data bytes, CR LF, then the end record.
inline SimFirmware EscRecordFirmware(int dataLines, const std::uint8_t (&version)[4]) {
    SimFirmware firmware;
    for (int line = 0; line < dataLines; ++line) {
        const QByteArray bytes = detail::FillBytes(line, 16, line == 0 ? detail::Marker(version) : QByteArray());
        const int address = line * 16;
        QByteArray record;
        record.append(char(bytes.size())).append(char(address >> 8)).append(char(address & 0xFF)).append(char(0));
        record.append(bytes);
        int sum = 0;
        for (char c : record) {
            sum += static_cast<unsigned char>(c);
        }
        record.append(char(-sum & 0xFF));
        firmware.content += ':' + record.toHex().toUpper() + "\r\n";
        firmware.flash.insert(firmware.flash.end(), bytes.begin(), bytes.end());
    }
    firmware.content += ":00000001FF\r\n";
    firmware.packets = dataLines + 1;
    return firmware;
}

// Binary blocks of 24 bytes.
inline SimFirmware EscBlockFirmware(int blocks, const std::uint8_t (&version)[4]) {
    SimFirmware firmware;
    for (int block = 0; block < blocks; ++block) {
        firmware.content += detail::FillBytes(block, 24, block == 0 ? detail::Marker(version) : QByteArray());
    }
    firmware.flash.assign(firmware.content.begin(), firmware.content.end());
    firmware.packets = blocks;
    return firmware;
}

} // namespace devicesim
