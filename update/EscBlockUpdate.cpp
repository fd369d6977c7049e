// ESC, 24-byte blocks: the binary .zvc file is read whole and checked, then
// after a handshake and the flash erase each block goes out unchanged as one
// packet, answered with 0x01.
#include "update/FirmwareDecoders.h"
#include "update/FirmwareFormats.h"
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

#include <span>
#include <vector>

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
    // 1 to 4. Connected, chosen, present; the file read, unchanged.
    const std::optional<UpdateRun::FileContents> file =
        run.CheckAndReadFile({DeviceMode::Esc, Msg::EscConnectionError, FirmwareList::Esc, Msg::SelectEscFirmware,
                              ".zvc", Msg::OpenFailed});
    if (!file) {
        return;
    }
    // 5. Whole blocks only.
    if (file->tooLarge || !FirmwareDecoders::IsValidBlockFileSize(static_cast<std::uint64_t>(file->bytes.size()))) {
        return run.Refuse(Msg::InvalidUpgradeFile);
    }
    run.totalBytes = static_cast<std::uint32_t>(file->bytes.size());

    // 6 to 12. The handshake and the erase, then one block per packet.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file->bytes.constData());
    const std::span<const std::uint8_t> image(bytes, static_cast<std::size_t>(file->bytes.size()));
    std::vector<std::span<const std::uint8_t>> packets;
    for (std::size_t offset = 0; offset < image.size(); offset += FirmwareFormats::BlockBytes) {
        packets.push_back(image.subspan(offset, FirmwareFormats::BlockBytes));
    }
    run.WriteImage({Handshake, packets, Acknowledgement, Msg::EscProgress, Msg::EscComplete});
}
