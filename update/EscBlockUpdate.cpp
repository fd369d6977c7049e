// ESC, 24-byte blocks: the binary .zvc file is loaded whole and checked,
// then after a handshake and the flash erase each block goes out unchanged
// as one packet, answered with 0x01.
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

using namespace std::chrono_literals;
namespace Msg = UpdateMessages;

namespace {
// The loader is asked to take an update, to get ready for it, and to wipe
// the flash, answering once it is blank. A missing echo of the erase reads
// as the 0x39 step.
constexpr HandshakeStep Handshake[] = {
    {0xD6, 0xD7, 100ms, 5, Msg::HandshakeD6, Msg::HandshakeD6},
    {0x39, 0x61, 1000ms, 1, Msg::Handshake39, Msg::Handshake39},
    {0x31, 0x01, 3000ms, 1, Msg::FlashEraseTimeout, Msg::Handshake39, true},
};
// Each block is acknowledged with this byte.
constexpr std::uint8_t Acknowledgement = 0x01;
} // namespace

void UpdateEscBlocks(UpdateRun& run) {
    // 1 to 5. Connected, chosen, present, read unchanged, whole blocks only.
    const std::optional<FirmwareImage> image = run.CheckAndLoad(
        {DeviceMode::Esc, UpdateProtocol::EscBlocks, Msg::EscConnectionError, Msg::SelectEscFirmware});
    if (!image) {
        return;
    }
    // 6 to 12. The handshake and the erase, then one block per packet.
    run.WriteImage({Handshake, PacketsOf(*image), Acknowledgement, Msg::EscProgress, Msg::EscComplete});
}
