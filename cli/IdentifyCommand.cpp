#include "cli/Commands.h"
#include "cli/Console.h"
#include "session/DeviceSession.h"
#include "session/FirmwareOffer.h"
#include "device/PortRefusal.h"
#include "update/UpdateWorker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString ProtocolName(DeviceMode mode, const QString& updateType) {
    return ProtocolName(ChooseUpdateProtocol(mode, updateType));
}

QString OrUnknown(const QString& text) {
    //: In place of a model the device does not tell.
    return text.isEmpty() ? QCoreApplication::translate("IdentifyCommand", "(unknown)") : text;
}

void PrintText(ConsoleOutput& output, DeviceMode mode, const Identification& found, const FirmwareOffer& offer) {
    // The labels are padded so that every value starts in column 17.
    //: A label padded with spaces: the value (%1) starts in column 17, as in the lines below it.
    output.Result(QCoreApplication::translate("IdentifyCommand", "Device:         %1").arg(DeviceName(mode)));
    //: A label padded with spaces: the value (%1) starts in column 17.
    output.Result(QCoreApplication::translate("IdentifyCommand", "Model:          %1")
                      .arg(OrUnknown(found.hardwareModel)));
    //: A label padded with spaces: the value (%1) starts in column 17.
    output.Result(
        QCoreApplication::translate("IdentifyCommand", "Firmware:       %1").arg(found.firmwareName));
    if (!found.firmwareFileName.isEmpty()) {
        //: A label padded with spaces: the value (%1) starts in column 17.
        output.Result(
            QCoreApplication::translate("IdentifyCommand", "Firmware file:  %1").arg(found.firmwareFileName));
    }
    if (!found.firmwareModel.isEmpty() && found.firmwareModel != found.hardwareModel) {
        //: A label padded with spaces: the value (%1) starts in column 17.
        output.Result(
            QCoreApplication::translate("IdentifyCommand", "Firmware model: %1").arg(found.firmwareModel));
    }
    //: A label padded with spaces: the value (%1) starts in column 17.
    output.Result(QCoreApplication::translate("IdentifyCommand", "Protocol:       %1")
                      .arg(ProtocolName(mode, found.updateType)));
    if (mode == DeviceMode::Esc && offer.model.isEmpty()) {
        //: A label padded with spaces: the value starts in column 17, as in the lines above.
        output.Result(QCoreApplication::translate(
            "IdentifyCommand", "Files offered:  none (the catalogue lists no model for this ESC)"));
        return;
    }
    if (mode == DeviceMode::Esc) {
        //: A heading over the list of firmware files; %1 is the ESC model.
        output.Result(
            QCoreApplication::translate("IdentifyCommand", "Files offered for %1:").arg(offer.model));
    } else {
        //: A heading over the list of firmware files.
        output.Result(QCoreApplication::translate("IdentifyCommand", "Files offered:"));
    }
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
    return QCoreApplication::translate("LinkError", DescribeLinkError(error.kind));
}

// Why no port could be used, in the reason the system gave, naming the
// port that refused.
QString NoCableMessage(const QString& givenPort, const QString& failedPort, const LinkError& error) {
    const QString reason = ReasonOf(error);
    if (!givenPort.isEmpty()) {
        //: %1 is the port given with --port, %2 the system's reason.
        return QCoreApplication::translate("IdentifyCommand", "The port %1 does not open: %2.")
            .arg(givenPort, reason);
    }
    if (error.kind == LinkErrorKind::NotFound || !error.IsError()) {
        return QCoreApplication::translate("IdentifyCommand", "No link cable found.");
    }
    if (failedPort.isEmpty()) {
        //: %1 is the system's reason.
        return QCoreApplication::translate("IdentifyCommand",
                                           "A link cable is plugged in, but its port does not open: %1.")
            .arg(reason);
    }
    //: %1 says which port does not open and why ("/dev/ttyUSB0 does not open: permission denied").
    return QCoreApplication::translate("IdentifyCommand", "A link cable is plugged in, but %1.")
        .arg(PortRefusalText(failedPort, error));
}

// A port on which the poll's echo never came back: whatever is behind it,
// it is no link cable, and it is left alone from here on.
QString NoEchoMessage(const std::optional<SSerInfo>& port) {
    if (!port) {
        return QCoreApplication::translate(
            "IdentifyCommand", "No link cable found: not even the echo of the poll comes back on the "
                               "port (another device with the same USB bridge chip?).");
    }
    //: %1 is the port.
    return QCoreApplication::translate("IdentifyCommand",
                                       "No link cable found: not even the echo of the poll comes back on %1 "
                                       "(another device with the same USB bridge chip?).")
        .arg(port->path);
}

QString DescribeReport(const PortReport& report, const QString& device) {
    switch (report.outcome) {
    case PortReport::Outcome::Answers:
        //: One port's result in a list; %1 is "ESC" or "Program Card".
        return QCoreApplication::translate("IdentifyCommand", "the %1 answers").arg(device);
    case PortReport::Outcome::Silent:
        //: One port's result in a list; %1 is "ESC" or "Program Card".
        return QCoreApplication::translate("IdentifyCommand", "the cable echoes, but no %1 answers")
            .arg(device);
    case PortReport::Outcome::NoEcho:
        //: One port's result in a list.
        return QCoreApplication::translate(
            "IdentifyCommand", "no echo: no link cable (another device with the same USB bridge chip?)");
    case PortReport::Outcome::DoesNotOpen:
        break;
    }
    //: One port's result in a list; %1 is why the port does not open.
    return QCoreApplication::translate("IdentifyCommand", "skipped: %1").arg(ReasonOf(report.openError));
}

// What each of several cable ports did, one line each.
void PrintSurvey(ConsoleOutput& output, const std::vector<PortReport>& survey, const QString& device) {
    //: %1 is the number of ports (2 or more), %2 "ESC" or "Program Card"; a list of the ports follows.
    output.Message(
        QCoreApplication::translate("IdentifyCommand",
                                    "%1 ports carry the link cable's USB identifiers; the %2 was polled "
                                    "on each:")
            .arg(survey.size())
            .arg(device));
    for (const PortReport& report : survey) {
        output.Message(QStringLiteral("  %1: %2").arg(report.port, DescribeReport(report, device)));
    }
}

} // namespace

QString DeviceName(DeviceMode mode) {
    if (mode == DeviceMode::ProgramCard) {
        //: The device behind the cable, as sentences name it: "the %1 answers".
        return QCoreApplication::translate("IdentifyCommand", "Program Card");
    }
    //: The device behind the cable (the speed controller), as sentences name it: "the %1 answers".
    return QCoreApplication::translate("IdentifyCommand", "ESC");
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
            //: %1 is the port the device answers on.
            output.Message(QCoreApplication::translate("IdentifyCommand", "Using %1.")
                               .arg(AnsweringPorts(survey).value(0)));
        }
        return std::nullopt;
    case DeviceSession::Found::NoCable:
        output.Message(
            survey.empty()
                ? NoCableMessage(options.Port(), session.LastFailedPort(), session.LastLinkError())
                : QCoreApplication::translate("IdentifyCommand", "None of the link cable ports opens."));
        return ExitCode::NoCable;
    case DeviceSession::Found::AnswersOnSeveral:
        //: %1 is "ESC" or "Program Card", %2 the ports, separated by ", ".
        output.Message(
            QCoreApplication::translate("IdentifyCommand",
                                        "The %1 answers on more than one port: %2. Choose one with --port.")
                .arg(device, AnsweringPorts(survey).join(QStringLiteral(", "))));
        return ExitCode::Usage;
    case DeviceSession::Found::NoEcho:
        output.Message(survey.empty()
                           ? NoEchoMessage(session.CablePort())
                           : QCoreApplication::translate("IdentifyCommand", "No link cable found."));
        return ExitCode::NoCable;
    case DeviceSession::Found::NotAnswering:
        break;
    }
    if (options.device != DeviceMode::Esc) {
        //: %1 is "ESC" or "Program Card".
        output.Message(QCoreApplication::translate("IdentifyCommand",
                                                   "The link cable is there, but the %1 does not answer.")
                           .arg(device));
    } else if (options.fixMode) {
        //: %1 is "ESC". "Fix Mode" is the window's Device > Fix Mode.
        output.Message(QCoreApplication::translate(
                           "IdentifyCommand", "The link cable is there, but the %1 does not answer. (Polled "
                                              "in Fix Mode; try without --fix-mode.)")
                           .arg(device));
    } else {
        //: %1 is "ESC". "Fix Mode" is the window's Device > Fix Mode.
        output.Message(QCoreApplication::translate(
                           "IdentifyCommand", "The link cable is there, but the %1 does not answer. (An ESC "
                                              "in Fix Mode answers only with --fix-mode.)")
                           .arg(device));
    }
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
