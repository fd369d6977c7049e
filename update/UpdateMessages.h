#pragma once

#include "update/UpdateView.h"

// Every message an update can end with, and how it is shown.
namespace UpdateMessages {

struct Message {
    const char* text;
    BoxKind kind;
    BoxCaption caption;
};

// Refusals before anything is sent: error boxes, the monitor keeps running.
inline constexpr Message ProgramCardConnectionError{"Program Card Connection Error!", BoxKind::Error, BoxCaption::Own};
inline constexpr Message EscConnectionError{"ESC Connection Error!", BoxKind::Error, BoxCaption::Own};
inline constexpr Message SelectProgramCardFirmware{"Please select a Program Card firmware version!", BoxKind::Error,
                                                   BoxCaption::Own};
inline constexpr Message SelectEscFirmware{"Please select a ESC firmware version!", BoxKind::Error, BoxCaption::Own};
inline constexpr Message FileMissing{"The firmware file does not exist!", BoxKind::Error, BoxCaption::Own};
inline constexpr Message ReadFileError{"Read File Error!", BoxKind::Error, BoxCaption::Own};
inline constexpr Message FileFormatRefused{"Update Error: Update file format error!", BoxKind::Error,
                                           BoxCaption::Own};
inline constexpr Message FileEmpty{"The file is empty!", BoxKind::Error, BoxCaption::Application};
inline constexpr Message OpenFailed{"Failed to open the firmware file!", BoxKind::Error, BoxCaption::Application};
inline constexpr Message InvalidUpgradeFile{"Invalid upgrade file!", BoxKind::Error, BoxCaption::Application};

// Failures once the monitor is stopped: plain boxes, the monitor resumes
// after the box.
inline constexpr Message HandshakeD6{"Update Error: TX=0xd6, TX Timeover!", BoxKind::Plain, BoxCaption::Own};
inline constexpr Message HandshakeD7{"Update Error: TX=0xd7, TX Timeover!", BoxKind::Plain, BoxCaption::Own};
inline constexpr Message Handshake39{"Update Error: TX=0x39, TX Timeover!", BoxKind::Plain, BoxCaption::Own};
inline constexpr Message Handshake31{"Update Error: TX=0x31, TX Timeover!", BoxKind::Plain, BoxCaption::Own};
inline constexpr Message FlashEraseTimeout{"Flash erase timeout!", BoxKind::Plain, BoxCaption::Own};
inline constexpr Message DataTransferError{"Update Error: Data transfer error!", BoxKind::Plain, BoxCaption::Own};
inline constexpr Message DataTransferNoAck{"Update Error: Data transfer no ack!", BoxKind::Plain, BoxCaption::Own};
inline constexpr Message TransferCountError{"Update Error: transfer bytes number error!", BoxKind::Plain,
                                            BoxCaption::Own};
// The line changed, lost or added bytes on every pass (or the device no
// longer answered the handshake after one): the device took the packets, but
// what it holds cannot be trusted.
inline constexpr Message NoisyLine{"Update Error: The line is too noisy, the firmware written cannot be trusted! "
                                   "Write it again.",
                                   BoxKind::Plain, BoxCaption::Own};

// After the update's end, whatever it was: the system gave no thread to watch
// the device again, so nothing follows this cable from now on.
inline constexpr Message MonitorNotResumed{"The device can no longer be watched: the system could not start a "
                                           "thread. Restart the program.",
                                           BoxKind::Error, BoxCaption::Own};

// Progress and completion texts of the status line. The ellipsis is U+2026.
inline constexpr char16_t ProgramCardProgress[] = u"Program Card Firmware Save \u2026. %1%";
inline constexpr char16_t EscProgress[] = u"ESC Firmware Save \u2026. %1%";
inline constexpr char ProgramCardComplete[] = "Program Card  Firmware Save complete";
inline constexpr char EscComplete[] = "ESC Firmware Save complete";
// Shown when a pass is written again because the line changed a byte on it.
inline constexpr char WritingAgain[] = "Noise on the line: writing the firmware again";

} // namespace UpdateMessages
