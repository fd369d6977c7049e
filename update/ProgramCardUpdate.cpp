// Program Card: the whole .xup file is decoded and checked in memory, then
// after a two-step handshake each record goes out as one packet, answered
// with 0x11.
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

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
    // 1 to 6. Connected, chosen, present, read, decoded and checked whole: a
    // file that is not a valid image, or an image without a record (which
    // would leave the card in its loader with nothing written), never
    // reaches the device.
    const std::optional<FirmwareImage> image =
        run.CheckAndLoad({DeviceMode::ProgramCard, UpdateProtocol::ProgramCard, Msg::ProgramCardConnectionError,
                          Msg::SelectProgramCardFirmware});
    if (!image) {
        return;
    }
    // 7 to 12. The handshake, then one record per packet.
    run.WriteImage({Handshake, PacketsOf(*image), Acknowledgement, Msg::ProgramCardProgress, Msg::ProgramCardComplete});
}
