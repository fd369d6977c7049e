#pragma once

#include "update/FirmwareDecoders.h"
#include "update/UpdateMessages.h"
#include "update/UpdateProtocol.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A firmware file loaded once, as an update will send it: present, a regular
// file, readable, no larger than any firmware, and decoded and checked whole
// by its protocol's rules into the packets that go out. Or the refusal, with
// the update's own message and the reason in plain words. The update, `check`,
// `doctor` and the installation check all load files through here, so they
// never part on what is accepted.
class FirmwareImage {
    Q_DECLARE_TR_FUNCTIONS(FirmwareImage)

public:
    // The line's speed; each byte travels as 10 bits (start, 8 data, stop).
    static constexpr int LineBaud = 19200;
    static constexpr int BitsPerByte = 10;

    static FirmwareImage Load(const QString& path, UpdateProtocol protocol);

    UpdateProtocol Protocol() const { return protocol; }
    bool Accepted() const { return !refusal.has_value(); }
    // Why an update refuses the file: its message box, and the plain words.
    const std::optional<UpdateMessages::Message>& Refusal() const { return refusal; }
    const QString& Reason() const { return reason; }

    // What goes out, one packet each, and the bytes the update counts.
    const std::vector<FirmwareDecoders::Packet>& Packets() const { return packets; }
    std::uint32_t TotalBytes() const { return totalBytes; }
    // "a.b.c.d" when the image carries the version mark, else empty.
    const QString& VersionMark() const { return versionMark; }
    // The SHA-256 of the file's bytes as they were loaded, in lower-case
    // hexadecimal: what identifies the firmware written in a record.
    const QString& Sha256() const { return sha256; }
    // The least time the packets take on the line, each followed by its
    // one-byte acknowledgement.
    double TransferSeconds() const;

private:
    explicit FirmwareImage(UpdateProtocol protocol) : protocol(protocol) {}
    FirmwareImage& Refuse(const UpdateMessages::Message& message, const QString& why);

    UpdateProtocol protocol;
    std::optional<UpdateMessages::Message> refusal;
    QString reason;
    std::vector<FirmwareDecoders::Packet> packets;
    std::uint32_t totalBytes = 0;
    QString versionMark;
    QString sha256;
};
