// ESC, colon records: every line of the .zvc file is checked before the
// device is touched, then after a three-step handshake (the last erases the
// flash) each line goes out as one packet, answered with 0x01. The lines sent
// are those checked, held in memory, so the file cannot change in between.
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

using namespace std::chrono_literals;
namespace Msg = UpdateMessages;

namespace {
// The loader is asked to take an update, to get ready for it, and to erase
// the flash.
constexpr HandshakeStep Handshake[] = {
    {0xD6, 0xD7, 100ms, 5, Msg::HandshakeD6, Msg::HandshakeD6},
    {0x39, 0x61, 100ms, 1, Msg::Handshake39, Msg::Handshake39},
    {0x31, 0x01, 1000ms, 1, Msg::Handshake31, Msg::Handshake31, true},
};
// Each line is acknowledged with this byte.
constexpr std::uint8_t Acknowledgement = 0x01;
} // namespace

void UpdateEscRecords(UpdateRun& run) {
    // 1 to 6. Connected, chosen, present, read, counted and checked, every line.
    const std::optional<FirmwareImage> image = run.CheckAndLoad(
        {DeviceMode::Esc, UpdateProtocol::EscRecords, Msg::EscConnectionError, Msg::SelectEscFirmware});
    if (!image) {
        return;
    }
    // 7 to 14. The handshake (the last step erases the flash), then one
    // line per packet.
    run.WriteImage({Handshake, PacketsOf(*image), Acknowledgement, Msg::EscProgress, Msg::EscComplete});
}
