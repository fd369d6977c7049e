// Program Card: the whole .xup file is decoded and checked in memory, then
// after a two-step handshake each record goes out as one packet, answered
// with 0x11.
#include "update/FirmwareDecoders.h"
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

#include <span>
#include <vector>

using namespace std::chrono_literals;
namespace Msg = UpdateMessages;

namespace {
// The card is asked to take an update, and then to start its loader, which
// takes the records: from that step on the card may no longer hold a
// firmware it can run.
constexpr HandshakeStep Handshake[] = {
    {0xD6, 0xD7, 1000ms, 3, Msg::HandshakeD6, Msg::HandshakeD6},
    {0xD7, 0xD8, 1000ms, 3, Msg::HandshakeD7, Msg::HandshakeD7, true},
};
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

    // 7 to 12. The handshake, then one record per packet.
    const std::vector<std::span<const std::uint8_t>> packets(image.records.begin(), image.records.end());
    run.WriteImage({Handshake, packets, Acknowledgement, Msg::ProgramCardProgress, Msg::ProgramCardComplete});
}
