// Program Card: the whole .xup file is decoded and checked in memory, then
// after a two-step handshake each record goes out as one packet, answered
// with 0x11.
#include "update/FirmwareDecoders.h"
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

using namespace std::chrono_literals;
namespace Msg = UpdateMessages;

namespace {
// The card is asked to take an update...
constexpr std::uint8_t EnterCommand = 0xD6;
constexpr std::uint8_t EnterReply = 0xD7;
// ...and then to start its loader, which takes the records.
constexpr std::uint8_t StartLoaderCommand = 0xD7;
constexpr std::uint8_t StartLoaderReply = 0xD8;
constexpr std::chrono::milliseconds HandshakeReplyTimeout = 1000ms;
constexpr int HandshakeAttempts = 3;
// Each record is acknowledged with this byte.
constexpr std::uint8_t Acknowledgement = 0x11;
} // namespace

void UpdateProgramCard(UpdateRun& run) {
    // 1 to 4. Connected, chosen, present, read.
    const std::optional<UpdateRun::FileContents> file =
        run.CheckAndReadFile({DeviceMode::ProgramCard, Msg::ProgramCardConnectionError, FirmwareList::ProgramCard,
                              Msg::SelectProgramCardFirmware, ".xup", Msg::ReadFileError});
    if (!file) {
        return;
    }
    // 5, 6. Decoded and checked whole: a file that is not a valid image never
    // reaches the device.
    const FirmwareDecoders::ProgramCardImage image =
        file->tooLarge ? FirmwareDecoders::ProgramCardImage{FirmwareDecoders::DecodeError::Format, {}, 0}
                       : FirmwareDecoders::DecodeProgramCardFile(file->bytes);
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
    if (!run.CommandStep(EnterCommand, EnterReply, HandshakeReplyTimeout, HandshakeAttempts)) {
        return run.Fail(Msg::HandshakeD6);
    }
    // Starting the loader: from here on the card may no longer hold a
    // firmware it can run.
    if (!run.FlashAboutToChange()) {
        return run.Abandon();
    }
    if (!run.CommandStep(StartLoaderCommand, StartLoaderReply, HandshakeReplyTimeout, HandshakeAttempts)) {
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
