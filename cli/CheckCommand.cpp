#include "cli/Commands.h"
#include "cli/Console.h"
#include "update/FirmwareCheck.h"
#include "update/FirmwareImage.h"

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
        output.Result(QStringLiteral("File:          %1").arg(options.file));
        output.Result(QStringLiteral("Protocol:      %1").arg(ShortProtocolName(verdict.protocol)));
        output.Result(QStringLiteral("Packets:       %1").arg(verdict.packets));
        output.Result(QStringLiteral("Bytes:         %1").arg(verdict.bytes));
        output.Result(QStringLiteral("Version mark:  %1")
                          .arg(verdict.versionMark.isEmpty() ? QStringLiteral("none") : verdict.versionMark));
        output.Result(QStringLiteral("Transfer time: at least %1 s at %2 baud")
                          .arg(seconds)
                          .arg(FirmwareImage::LineBaud));
    }
    if (!verdict.accepted) {
        output.Message(QStringLiteral("An update would refuse %1 as %2: %3.")
                           .arg(options.file, ShortProtocolName(verdict.protocol), verdict.reason));
        return ExitCode::Refused;
    }
    return ExitCode::Ok;
}
