// Program Card: the whole .xup file is decoded and checked in memory, then
// after a two-step handshake each record goes out as one packet, answered
// with 0x11.
#include "FirmwareDecoders.h"
#include "UpdateProtocols.h"
#include "UpdateRun.h"

#include <QFileInfo>

using namespace std::chrono_literals;
namespace Msg = UpdateMessages;

namespace {
constexpr std::chrono::milliseconds HandshakeReplyTimeout = 1000ms;
constexpr int HandshakeAttempts = 3;
constexpr std::uint8_t Acknowledgement = 0x11;
} // namespace

void UpdateProgramCard(UpdateRun& run) {
    // 1. Connected to a Program Card.
    if (!run.IsConnected(DeviceMode::ProgramCard)) {
        return run.Refuse(Msg::ProgramCardConnectionError);
    }
    // 2. A firmware chosen.
    const ListSelection selected = run.SelectedFirmware(FirmwareList::ProgramCard);
    if (selected.index < 0) {
        return run.Refuse(Msg::SelectProgramCardFirmware);
    }
    // 3. The file present.
    const QString path = run.FirmwarePath(selected.text, ".xup");
    if (!QFileInfo::exists(path)) {
        return run.Refuse(Msg::FileMissing);
    }
    // 4. The file read.
    const UpdateRun::FileContents file = UpdateRun::ReadFirmwareFile(path);
    if (!file.opened) {
        return run.Refuse(Msg::ReadFileError);
    }
    // 5, 6. Decoded and checked whole: a file that is not a valid image never
    // reaches the device.
    const FirmwareDecoders::ProgramCardImage image =
        file.tooLarge ? FirmwareDecoders::ProgramCardImage{FirmwareDecoders::DecodeError::Format, {}, 0}
                      : FirmwareDecoders::DecodeProgramCardFile(file.bytes);
    // An image without a record would put the card into its loader and
    // leave it there with nothing written.
    if (image.error != FirmwareDecoders::DecodeError::None || image.records.empty()) {
        return run.Refuse(Msg::FileFormatRefused);
    }
    run.totalBytes = image.totalBytes;

    // 7. The port is the update's from here on.
    run.StopMonitor();
    run.PurgePort();

    // 8, 9. Handshake.
    if (!run.CommandStep(0xD6, 0xD7, HandshakeReplyTimeout, HandshakeAttempts)) {
        return run.Fail(Msg::HandshakeD6);
    }
    // 0xD7 starts the card's loader: from here on it may no longer hold a
    // firmware it can run.
    if (!run.FlashAboutToChange()) {
        return run.Abandon();
    }
    if (!run.CommandStep(0xD7, 0xD8, HandshakeReplyTimeout, HandshakeAttempts)) {
        return run.Fail(Msg::HandshakeD7);
    }

    // 10. One record per packet.
    for (const FirmwareDecoders::Packet& record : image.records) {
        if (const auto failure = run.SendPacket(record, Acknowledgement, Msg::ProgramCardProgress)) {
            return run.Fail(*failure);
        }
    }

    // 11, 12.
    run.Finish(Msg::ProgramCardComplete);
}
