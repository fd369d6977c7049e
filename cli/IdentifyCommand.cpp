#include "cli/Commands.h"
#include "cli/Console.h"
#include "session/DeviceSession.h"
#include "session/FirmwareOffer.h"
#include "device/PortRefusal.h"
#include "update/UpdateWorker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString ProtocolName(DeviceMode mode, const QString& updateType) {
    return ProtocolName(ChooseUpdateProtocol(mode, updateType));
}

QString OrUnknown(const QString& text) { return text.isEmpty() ? QStringLiteral("(unknown)") : text; }

void PrintText(ConsoleOutput& output, DeviceMode mode, const Identification& found, const FirmwareOffer& offer) {
    output.Result(QStringLiteral("Device:         %1").arg(DeviceName(mode)));
    output.Result(QStringLiteral("Model:          %1").arg(OrUnknown(found.hardwareModel)));
    output.Result(QStringLiteral("Firmware:       %1").arg(found.firmwareName));
    if (!found.firmwareFileName.isEmpty()) {
        output.Result(QStringLiteral("Firmware file:  %1").arg(found.firmwareFileName));
    }
    if (!found.firmwareModel.isEmpty() && found.firmwareModel != found.hardwareModel) {
        output.Result(QStringLiteral("Firmware model: %1").arg(found.firmwareModel));
    }
    output.Result(QStringLiteral("Protocol:       %1").arg(ProtocolName(mode, found.updateType)));
    if (mode == DeviceMode::Esc && offer.model.isEmpty()) {
        output.Result(QStringLiteral("Files offered:  none (the catalogue lists no model for this ESC)"));
        return;
    }
    output.Result(mode == DeviceMode::Esc ? QStringLiteral("Files offered for %1:").arg(offer.model)
                                          : QStringLiteral("Files offered:"));
    for (const QString& file : offer.files) {
        output.Result((file == offer.runningFile ? QStringLiteral("* ") : QStringLiteral("  ")) + file);
    }
}

void PrintJson(ConsoleOutput& output, DeviceMode mode, bool fixMode, const Identification& found,
               const FirmwareOffer& offer) {
    QJsonArray files;
    for (const QString& file : offer.files) {
        files.append(QJsonObject{{QStringLiteral("name"), file}, {QStringLiteral("running"), file == offer.runningFile}});
    }
    const QJsonObject report{
        {QStringLiteral("device"), mode == DeviceMode::Esc ? QStringLiteral("esc") : QStringLiteral("card")},
        {QStringLiteral("fixMode"), fixMode},
        {QStringLiteral("hardwareModel"), found.hardwareModel},
        {QStringLiteral("firmwareModel"), found.firmwareModel},
        {QStringLiteral("firmwareName"), found.firmwareName},
        {QStringLiteral("firmwareFileName"), found.firmwareFileName},
        {QStringLiteral("updateType"), found.updateType},
        {QStringLiteral("protocol"), ProtocolName(mode, found.updateType)},
        {QStringLiteral("offeredModel"), offer.model},
        {QStringLiteral("files"), files},
    };
    output.Result(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)));
}


// The reason a port gave for not opening, in words.
QString ReasonOf(const LinkError& error) {
    if (error.kind == LinkErrorKind::Other && !error.systemText.empty()) {
        return QString::fromStdString(error.systemText);
    }
    return QString::fromLatin1(DescribeLinkError(error.kind));
}

// Why no port could be used, in the reason the system gave, naming the
// port that refused.
QString NoCableMessage(const QString& givenPort, const QString& failedPort, const LinkError& error) {
    const QString reason = ReasonOf(error);
    if (!givenPort.isEmpty()) {
        return QStringLiteral("The port %1 does not open: %2.").arg(givenPort, reason);
    }
    if (error.kind == LinkErrorKind::NotFound || !error.IsError()) {
        return QStringLiteral("No link cable found.");
    }
    if (failedPort.isEmpty()) {
        return QStringLiteral("A link cable is plugged in, but its port does not open: %1.").arg(reason);
    }
    return QStringLiteral("A link cable is plugged in, but %1.").arg(PortRefusalText(failedPort, error));
}

// A port on which the poll's echo never came back: whatever is behind it,
// it is no link cable, and it is left alone from here on.
QString NoEchoMessage(const std::optional<SSerInfo>& port) {
    return QStringLiteral("No link cable found: not even the echo of the poll comes back on %1 (another device with "
                          "the same USB bridge chip?).")
        .arg(port ? port->path : QStringLiteral("the port"));
}

QString DescribeReport(const PortReport& report, const QString& device) {
    switch (report.outcome) {
    case PortReport::Outcome::Answers:
        return QStringLiteral("the %1 answers").arg(device);
    case PortReport::Outcome::Silent:
        return QStringLiteral("the cable echoes, but no %1 answers").arg(device);
    case PortReport::Outcome::NoEcho:
        return QStringLiteral("no echo: no link cable (another device with the same USB bridge chip?)");
    case PortReport::Outcome::DoesNotOpen:
        break;
    }
    return QStringLiteral("skipped: %1").arg(ReasonOf(report.openError));
}

// What each of several cable ports did, one line each.
void PrintSurvey(ConsoleOutput& output, const std::vector<PortReport>& survey, const QString& device) {
    output.Message(QStringLiteral("%1 ports carry the link cable's USB identifiers; the %2 was polled on each:")
                       .arg(survey.size())
                       .arg(device));
    for (const PortReport& report : survey) {
        output.Message(QStringLiteral("  %1: %2").arg(report.port, DescribeReport(report, device)));
    }
}

} // namespace

QString DeviceName(DeviceMode mode) {
    return mode == DeviceMode::ProgramCard ? QStringLiteral("Program Card") : QStringLiteral("ESC");
}

std::optional<ExitCode> OpenAndIdentify(const CliOptions& options, DeviceSession& session, ConsoleOutput& output) {
    // The window's start-up messages.
    if (const CatalogueOpenResult opened = session.OpenCatalogue(); opened != CatalogueOpenResult::Opened) {
        output.Message(CatalogueOpenErrorText(opened));
        return ExitCode::Failure;
    }

    const QString device = DeviceName(options.device);
    const DeviceSession::Found found = session.Identify(options.device, options.fixMode);
    const std::vector<PortReport>& survey = session.Survey();
    if (!survey.empty()) {
        PrintSurvey(output, survey, device);
    }
    switch (found) {
    case DeviceSession::Found::Identified:
        if (!survey.empty()) {
            output.Message(QStringLiteral("Using %1.").arg(AnsweringPorts(survey).value(0)));
        }
        return std::nullopt;
    case DeviceSession::Found::NoCable:
        output.Message(survey.empty() ? NoCableMessage(options.Port(), session.LastFailedPort(),
                                                                     session.LastLinkError())
                                      : QStringLiteral("None of the link cable ports opens."));
        return ExitCode::NoCable;
    case DeviceSession::Found::AnswersOnSeveral:
        output.Message(QStringLiteral("The %1 answers on more than one port: %2. Choose one with --port.")
                           .arg(device, AnsweringPorts(survey).join(QStringLiteral(", "))));
        return ExitCode::Usage;
    case DeviceSession::Found::NoEcho:
        output.Message(survey.empty() ? NoEchoMessage(session.CablePort()) : QStringLiteral("No link cable found."));
        return ExitCode::NoCable;
    case DeviceSession::Found::NotAnswering:
        break;
    }
    QString message = QStringLiteral("The link cable is there, but the %1 does not answer.").arg(DeviceName(options.device));
    if (options.device == DeviceMode::Esc) {
        message += options.fixMode ? QStringLiteral(" (Polled in Fix Mode; try without --fix-mode.)")
                                   : QStringLiteral(" (An ESC in Fix Mode answers only with --fix-mode.)");
    }
    output.Message(message);
    return ExitCode::NotAnswering;
}

ExitCode RunIdentify(const CliOptions& options, DeviceSession& session, ConsoleOutput& output) {
    if (const std::optional<ExitCode> failed = OpenAndIdentify(options, session, output)) {
        return *failed;
    }
    const Identification found = session.DeviceIdentification();
    const FirmwareOffer offer = session.Offer();
    if (options.json) {
        PrintJson(output, options.device, options.fixMode, found, offer);
    } else {
        PrintText(output, options.device, found, offer);
    }
    return ExitCode::Ok;
}
