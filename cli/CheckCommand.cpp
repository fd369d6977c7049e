#include "cli/Commands.h"
#include "cli/Console.h"
#include "update/FirmwareCheck.h"
#include "update/FirmwareImage.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

ExitCode RunCheck(const CliOptions& options, ConsoleOutput& output) {
    const std::optional<UpdateProtocol> protocol =
        options.protocol.isEmpty() ? std::nullopt : ProtocolOfShortName(options.protocol);
    const FirmwareCheck::Verdict verdict = FirmwareCheck::CheckFile(options.file, protocol);
    const QString seconds = QString::number(verdict.transferSeconds, 'f', 1);
    if (options.json) {
        const QJsonObject report{
            {QStringLiteral("file"), options.file},
            {QStringLiteral("accepted"), verdict.accepted},
            {QStringLiteral("reason"), verdict.reason},
            {QStringLiteral("protocol"), ShortProtocolName(verdict.protocol)},
            {QStringLiteral("packets"), static_cast<qint64>(verdict.packets)},
            {QStringLiteral("bytes"), static_cast<qint64>(verdict.bytes)},
            {QStringLiteral("versionMark"), verdict.versionMark},
            {QStringLiteral("transferSeconds"), verdict.transferSeconds},
            {QStringLiteral("baud"), FirmwareImage::LineBaud},
        };
        output.Result(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)));
    } else if (verdict.accepted) {
        // The labels are padded so that every value starts in column 16.
        //: A label padded with spaces: the value (%1) starts in column 16, as in the lines below it.
        output.Result(QCoreApplication::translate("CheckCommand", "File:          %1").arg(options.file));
        //: A label padded with spaces: the value (%1, records, blocks or card) starts in column 16.
        output.Result(QCoreApplication::translate("CheckCommand", "Protocol:      %1")
                          .arg(ShortProtocolName(verdict.protocol)));
        //: A label padded with spaces: the value (%1) starts in column 16.
        output.Result(QCoreApplication::translate("CheckCommand", "Packets:       %1").arg(verdict.packets));
        //: A label padded with spaces: the value (%1) starts in column 16.
        output.Result(QCoreApplication::translate("CheckCommand", "Bytes:         %1").arg(verdict.bytes));
        //: In place of the firmware's version mark when the file carries none.
        const QString none = QCoreApplication::translate("CheckCommand", "none");
        //: A label padded with spaces: the value (%1) starts in column 16.
        output.Result(QCoreApplication::translate("CheckCommand", "Version mark:  %1")
                          .arg(verdict.versionMark.isEmpty() ? none : verdict.versionMark));
        //: A label padded with spaces: the value starts in column 16. %1 is seconds, %2 the line's baud rate.
        output.Result(QCoreApplication::translate("CheckCommand", "Transfer time: at least %1 s at %2 baud")
                          .arg(seconds)
                          .arg(FirmwareImage::LineBaud));
    }
    if (!verdict.accepted) {
        //: %1 is the file, %2 the protocol (records, blocks or card), %3 the reason.
        output.Message(QCoreApplication::translate("CheckCommand", "An update would refuse %1 as %2: %3.")
                           .arg(options.file, ShortProtocolName(verdict.protocol), verdict.reason));
        return ExitCode::Refused;
    }
    return ExitCode::Ok;
}
