// ESC, colon records: every line of the .zvc file is checked before the
// device is touched, then after a three-step handshake (the last erases the
// flash) each line goes out as one packet, answered with 0x01. The lines sent
// are those checked, held in memory, so the file cannot change in between.
#include "update/FirmwareDecoders.h"
#include "update/UpdateProtocols.h"
#include "update/UpdateRun.h"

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
constexpr std::chrono::milliseconds PrepareReplyTimeout = 100ms;
// ...and to erase the flash.
constexpr std::uint8_t EraseCommand = 0x31;
constexpr std::uint8_t EraseReply = 0x01;
constexpr std::chrono::milliseconds EraseReplyTimeout = 1000ms;
// Each line is acknowledged with this byte.
constexpr std::uint8_t Acknowledgement = 0x01;
} // namespace

void UpdateEscRecords(UpdateRun& run) {
    // 1 to 4. Connected, chosen, present, read.
    const std::optional<UpdateRun::FileContents> file =
        run.CheckAndReadFile({DeviceMode::Esc, Msg::EscConnectionError, FirmwareList::Esc, Msg::SelectEscFirmware,
                              ".zvc", Msg::ReadFileError});
    if (!file) {
        return;
    }
    // 5, 6. Counted and checked, every line.
    const FirmwareDecoders::RecordFile records =
        file->tooLarge ? FirmwareDecoders::RecordFile{FirmwareDecoders::DecodeError::Format, {}, 0}
                       : FirmwareDecoders::DecodeRecordFile(file->bytes);
    if (records.error == FirmwareDecoders::DecodeError::Empty) {
        return run.Refuse(Msg::FileEmpty);
    }
    if (records.error != FirmwareDecoders::DecodeError::None) {
        return run.Refuse(Msg::FileFormatRefused);
    }
    run.totalBytes = records.totalBytes;

    // 7. The port is the update's from here on.
    run.StopMonitor();
    run.PurgePort();

    // 8 to 10. Handshake; the last step erases the flash.
    if (!run.CommandStep(EnterCommand, EnterReply, EnterReplyTimeout, EnterAttempts)) {
        return run.Fail(Msg::HandshakeD6);
    }
    if (!run.CommandStep(PrepareCommand, PrepareReply, PrepareReplyTimeout, 1)) {
        return run.Fail(Msg::Handshake39);
    }
    if (!run.FlashAboutToChange()) {
        return run.Abandon();
    }
    if (!run.CommandStep(EraseCommand, EraseReply, EraseReplyTimeout, 1)) {
        return run.Fail(Msg::Handshake31);
    }

    // 11, 12. One line per packet.
    for (const FirmwareDecoders::Packet& line : records.lines) {
        if (const auto failure = run.SendPacket(line, Acknowledgement, Msg::EscProgress)) {
            return run.Fail(*failure);
        }
    }

    // 13, 14.
    run.Finish(Msg::EscComplete);
}
