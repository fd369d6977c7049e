#pragma once

#include "update/UpdateView.h"

#include <QCoreApplication>
#include <QString>

// Every message an update can end with, and how it is shown. The texts are
// the English source texts, marked for translation: code compares and logs
// them as they are, and Text() gives the one a person reads.
namespace UpdateMessages {

struct Message {
    const char* text;
    BoxKind kind;
    BoxCaption caption;
};

// Refusals before anything is sent: error boxes, the monitor keeps running.
inline constexpr Message ProgramCardConnectionError{
    QT_TRANSLATE_NOOP("UpdateMessages", "Program Card Connection Error!"), BoxKind::Error, BoxCaption::Own};
inline constexpr Message EscConnectionError{QT_TRANSLATE_NOOP("UpdateMessages", "ESC Connection Error!"),
                                            BoxKind::Error, BoxCaption::Own};
inline constexpr Message SelectProgramCardFirmware{
    QT_TRANSLATE_NOOP("UpdateMessages", "Please select a Program Card firmware version!"), BoxKind::Error,
    BoxCaption::Own};
inline constexpr Message SelectEscFirmware{
    QT_TRANSLATE_NOOP("UpdateMessages", "Please select a ESC firmware version!"), BoxKind::Error, BoxCaption::Own};
inline constexpr Message FileMissing{QT_TRANSLATE_NOOP("UpdateMessages", "The firmware file does not exist!"),
                                     BoxKind::Error, BoxCaption::Own};
inline constexpr Message ReadFileError{QT_TRANSLATE_NOOP("UpdateMessages", "Read File Error!"), BoxKind::Error,
                                       BoxCaption::Own};
inline constexpr Message FileFormatRefused{
    QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: Update file format error!"), BoxKind::Error,
    BoxCaption::Own};
inline constexpr Message FileEmpty{QT_TRANSLATE_NOOP("UpdateMessages", "The file is empty!"), BoxKind::Error,
                                   BoxCaption::Application};
inline constexpr Message OpenFailed{QT_TRANSLATE_NOOP("UpdateMessages", "Failed to open the firmware file!"),
                                    BoxKind::Error, BoxCaption::Application};
inline constexpr Message InvalidUpgradeFile{QT_TRANSLATE_NOOP("UpdateMessages", "Invalid upgrade file!"),
                                            BoxKind::Error, BoxCaption::Application};

// Failures once the monitor is stopped: plain boxes, the monitor resumes
// after the box.
//: TX=0xd6 is the command byte the device left unanswered; keep it as it is.
inline constexpr Message HandshakeD6{QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: TX=0xd6, TX Timeover!"),
                                     BoxKind::Plain, BoxCaption::Own};
//: TX=0xd7 is the command byte the device left unanswered; keep it as it is.
inline constexpr Message HandshakeD7{QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: TX=0xd7, TX Timeover!"),
                                     BoxKind::Plain, BoxCaption::Own};
//: TX=0x39 is the command byte the device left unanswered; keep it as it is.
inline constexpr Message Handshake39{QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: TX=0x39, TX Timeover!"),
                                     BoxKind::Plain, BoxCaption::Own};
//: TX=0x31 is the command byte the device left unanswered; keep it as it is.
inline constexpr Message Handshake31{QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: TX=0x31, TX Timeover!"),
                                     BoxKind::Plain, BoxCaption::Own};
inline constexpr Message FlashEraseTimeout{QT_TRANSLATE_NOOP("UpdateMessages", "Flash erase timeout!"),
                                           BoxKind::Plain, BoxCaption::Own};
inline constexpr Message DataTransferError{QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: Data transfer error!"),
                                           BoxKind::Plain, BoxCaption::Own};
inline constexpr Message DataTransferNoAck{
    QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: Data transfer no ack!"), BoxKind::Plain, BoxCaption::Own};
inline constexpr Message TransferCountError{
    QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: transfer bytes number error!"), BoxKind::Plain,
    BoxCaption::Own};
// The line changed, lost or added bytes on every pass (or the device no
// longer answered the handshake after one): the device took the packets, but
// what it holds cannot be trusted.
inline constexpr Message NoisyLine{
    QT_TRANSLATE_NOOP("UpdateMessages", "Update Error: The line is too noisy, the firmware written cannot be "
                                        "trusted! Write it again."),
    BoxKind::Plain, BoxCaption::Own};

// After the update's end, whatever it was: the system gave no thread to watch
// the device again, so nothing follows this cable from now on.
inline constexpr Message MonitorNotResumed{
    QT_TRANSLATE_NOOP("UpdateMessages", "The device can no longer be watched: the system could not start a "
                                        "thread. Restart the program."),
    BoxKind::Error, BoxCaption::Own};

// Progress and completion texts of the status line. The ellipsis is U+2026
// (UTF-8 in the source text, as translate() reads it).
//: Status line while writing; %1 is the percentage written (the % sign follows it).
inline constexpr char ProgramCardProgress[] =
    QT_TRANSLATE_NOOP("UpdateMessages", "Program Card Firmware Save \u2026. %1%");
//: Status line while writing; %1 is the percentage written (the % sign follows it).
inline constexpr char EscProgress[] = QT_TRANSLATE_NOOP("UpdateMessages", "ESC Firmware Save \u2026. %1%");
inline constexpr char ProgramCardComplete[] =
    QT_TRANSLATE_NOOP("UpdateMessages", "Program Card  Firmware Save complete");
inline constexpr char EscComplete[] = QT_TRANSLATE_NOOP("UpdateMessages", "ESC Firmware Save complete");
// Shown when a pass is written again because the line changed a byte on it.
inline constexpr char WritingAgain[] =
    QT_TRANSLATE_NOOP("UpdateMessages", "Noise on the line: writing the firmware again");

// A text of this table as a person reads it: translated when it is shown,
// so after the program has installed its translator.
inline QString Text(const char* text) { return QCoreApplication::translate("UpdateMessages", text); }
inline QString Text(const Message& message) { return Text(message.text); }

} // namespace UpdateMessages
