// ESC, 24-byte blocks: the binary .zvc file is read whole and checked, then
// after a handshake and the flash erase each block goes out unchanged as one
// packet, answered with 0x01.
#include "update/FirmwareDecoders.h"
#include "update/FirmwareFormats.h"
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

#include <span>

using namespace std::chrono_literals;
namespace Msg = UpdateMessages;

namespace {
// The loader is asked to take an update...
constexpr std::uint8_t EnterCommand = 0xD6;
constexpr std::uint8_t EnterReply = 0xD7;
constexpr std::chrono::milliseconds EnterReplyTimeout = 100ms;
constexpr int EnterAttempts = 5;
// ...to get ready for it...
constexpr std::uint8_t PrepareCommand = 0x39;
constexpr std::uint8_t PrepareReply = 0x61;
constexpr std::chrono::milliseconds PrepareReplyTimeout = 1000ms;
// ...and to wipe the flash, answering once it is blank.
constexpr std::uint8_t EraseCommand = 0x31;
constexpr std::uint8_t EraseDone = 0x01;
constexpr std::chrono::milliseconds EraseDoneTimeout = 3000ms;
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

    // 6. The port is the update's from here on.
    run.StopMonitor();
    run.PurgePort();

    // 7, 8. Handshake; a failed sending of the erase reads as the 0x39 step.
    if (!run.CommandStep(EnterCommand, EnterReply, EnterReplyTimeout, EnterAttempts)) {
        return run.Fail(Msg::HandshakeD6);
    }
    if (!run.CommandStep(PrepareCommand, PrepareReply, PrepareReplyTimeout, 1)) {
        return run.Fail(Msg::Handshake39);
    }
    // 9. The erase answers once the flash is wiped.
    if (!run.FlashAboutToChange()) {
        return run.Abandon();
    }
    const Exchange erase = run.CommandWithLongReply(EraseCommand, EraseDoneTimeout);
    if (erase.result == ExchangeResult::LinkFailed) {
        return run.Fail(Msg::Handshake39);
    }
    if (erase.result != ExchangeResult::Replied || erase.reply[0] != EraseDone) {
        return run.Fail(Msg::FlashEraseTimeout);
    }

    // 10. One block per packet.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file->bytes.constData());
    const std::span<const std::uint8_t> image(bytes, static_cast<std::size_t>(file->bytes.size()));
    for (std::size_t offset = 0; offset < image.size(); offset += FirmwareFormats::BlockBytes) {
        if (const auto failure =
                run.SendPacket(image.subspan(offset, FirmwareFormats::BlockBytes), Acknowledgement, Msg::EscProgress)) {
            return run.Fail(*failure);
        }
    }

    // 11, 12.
    run.Finish(Msg::EscComplete);
}
