// ESC, colon records: every line of the .zvc file is checked before the
// device is touched, then after a three-step handshake (the last erases the
// flash) each line goes out as one packet, answered with 0x01. The lines sent
// are those checked, held in memory, so the file cannot change in between.
#include "FirmwareDecoders.h"
#include "UpdateProtocols.h"
#include "UpdateRun.h"

#include <QFileInfo>

using namespace std::chrono_literals;
namespace Msg = UpdateMessages;

namespace {
constexpr std::chrono::milliseconds EnterReplyTimeout = 100ms;
constexpr int EnterAttempts = 5;
constexpr std::chrono::milliseconds PrepareReplyTimeout = 100ms;
constexpr std::chrono::milliseconds EraseReplyTimeout = 1000ms;
constexpr std::uint8_t Acknowledgement = 0x01;
} // namespace

void UpdateEscRecords(UpdateRun& run) {
    // 1. Connected to an ESC.
    if (!run.IsConnected(DeviceMode::Esc)) {
        return run.Refuse(Msg::EscConnectionError);
    }
    // 2. A firmware chosen.
    const ListSelection selected = run.SelectedFirmware(FirmwareList::Esc);
    if (selected.index < 0) {
        return run.Refuse(Msg::SelectEscFirmware);
    }
    // 3. The file present.
    const QString path = run.FirmwarePath(selected.text, ".zvc");
    if (!QFileInfo::exists(path)) {
        return run.Refuse(Msg::FileMissing);
    }
    // 4. The file read.
    const UpdateRun::FileContents file = UpdateRun::ReadFirmwareFile(path);
    if (!file.opened) {
        return run.Refuse(Msg::ReadFileError);
    }
    // 5, 6. Counted and checked, every line.
    const FirmwareDecoders::RecordFile records =
        file.tooLarge ? FirmwareDecoders::RecordFile{FirmwareDecoders::DecodeError::Format, {}, 0}
                      : FirmwareDecoders::DecodeRecordFile(file.bytes);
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

    // 8 to 10. Handshake; 0x31 erases the flash.
    if (!run.CommandStep(0xD6, 0xD7, EnterReplyTimeout, EnterAttempts)) {
        return run.Fail(Msg::HandshakeD6);
    }
    if (!run.CommandStep(0x39, 0x61, PrepareReplyTimeout, 1)) {
        return run.Fail(Msg::Handshake39);
    }
    if (!run.FlashAboutToChange()) {
        return run.Abandon();
    }
    if (!run.CommandStep(0x31, 0x01, EraseReplyTimeout, 1)) {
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
