// doctor: the cable, the device behind it and the installation, each finding
// with its cause and its fix.
#include "diag/CableDiagnosis.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "session/DeviceSession.h"
#include "diag/FindingText.h"
#include "diag/InstallationCheck.h"
#include "cli/PortSources.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// ZUDA_SYSTEM_ROOT stands in for "/", as it does for the port walk.
SystemRoots RootsFromEnvironment() {
    const QString root = qEnvironmentVariable("ZUDA_SYSTEM_ROOT");
    return root.isEmpty() ? SystemRoots{} : SystemRoots::Under(root);
}

bool Answers(const QString& port, const QString& catalogueFolder, DeviceMode mode, bool fixMode,
             Identification& found) {
    GivenPortSource source(port);
    DeviceSession session(source, catalogueFolder);
    // The names come from the catalogue when it opens; the poll needs none.
    session.OpenCatalogue();
    if (session.Identify(mode, fixMode) != DeviceSession::Found::Identified) {
        return false;
    }
    found = session.DeviceIdentification();
    return true;
}

// The device's name as a fact's value: fixed, as --json hands it on.
QString DeviceFactValue(DeviceMode mode) {
    return mode == DeviceMode::ProgramCard ? QStringLiteral("Program Card") : QStringLiteral("ESC");
}

// Polls the device as the monitor does; a silent ESC is polled once more as
// Fix Mode polls it, since a half-written one answers only in its loader.
Finding PollDevice(const QString& port, const QString& catalogueFolder, DeviceMode mode) {
    Finding finding;
    finding.topic = QStringLiteral("device");
    finding.facts << Fact{QString::fromLatin1(QT_TRANSLATE_NOOP("Fact", "port")), port}
                  << Fact{QString::fromLatin1(QT_TRANSLATE_NOOP("Fact", "device")), DeviceFactValue(mode)};
    Identification found;
    if (Answers(port, catalogueFolder, mode, false, found)) {
        finding.kind = Finding::Kind::Good;
        //: A finding; %1 is "ESC" or "Program Card".
        finding.cause = QCoreApplication::translate("DoctorCommand", "The %1 answers.").arg(DeviceName(mode));
        finding.facts << Fact{QString::fromLatin1(QT_TRANSLATE_NOOP("Fact", "model")), found.hardwareModel}
                      << Fact{QString::fromLatin1(QT_TRANSLATE_NOOP("Fact", "firmware")), found.firmwareName};
        return finding;
    }
    finding.kind = Finding::Kind::Problem;
    if (mode == DeviceMode::Esc && Answers(port, catalogueFolder, mode, true, found)) {
        //: A finding's cause. "Fix Mode" is the window's Device > Fix Mode.
        finding.cause = QCoreApplication::translate(
            "DoctorCommand", "The ESC answers only in Fix Mode: it runs its boot loader, as "
                             "after a write that failed once its flash was touched.");
        //: A finding's fix. "Device > Fix Mode" is the window's menu item.
        finding.fix = QCoreApplication::translate(
            "DoctorCommand", "Choose Device > Fix Mode in the window (or \"write --fix-mode\") "
                             "and write its firmware again.");
        return finding;
    }
    //: A finding's cause; %1 is "ESC" or "Program Card".
    finding.cause =
        QCoreApplication::translate("DoctorCommand", "The cable works, but the %1 does not answer its poll.")
            .arg(DeviceName(mode));
    if (mode == DeviceMode::Esc) {
        //: A finding's fix. "Device > Fix Mode" is the window's menu item.
        finding.fix = QCoreApplication::translate(
            "DoctorCommand", "Connect the ESC's lead to the cable and power the ESC (battery "
                             "connected). An ESC left half-written answers only in Fix Mode: "
                             "choose Device > Fix Mode (or --fix-mode) and write it again.");
    } else {
        //: A finding's fix.
        finding.fix = QCoreApplication::translate(
            "DoctorCommand", "Connect the Program Card's lead to the cable firmly; the card "
                             "takes its power from the cable.");
    }
    return finding;
}

QString VerdictName(CableVerdict verdict) {
    switch (verdict) {
    case CableVerdict::Usable:
        return QStringLiteral("usable");
    case CableVerdict::Missing:
        return QStringLiteral("missing");
    case CableVerdict::PortUnusable:
        break;
    }
    return QStringLiteral("port-unusable");
}

} // namespace

ExitCode RunDoctor(const CliOptions& options, const CatalogueChoice& catalogue, ConsoleOutput& output) {
    const QString& catalogueFolder = catalogue.folder;
    const CableDiagnosis cable = DiagnoseCable(RootsFromEnvironment());
    QList<Finding> deviceFindings;
    if (cable.verdict == CableVerdict::Usable && options.device != DeviceMode::None) {
        deviceFindings << PollDevice(cable.portPath, catalogueFolder, options.device);
    }
    const InstallationReport installation = CheckInstallation(catalogue);

    const bool deviceSilent =
        !deviceFindings.isEmpty() && deviceFindings.first().kind == Finding::Kind::Problem;
    ExitCode code = ExitCode::Ok;
    if (cable.verdict != CableVerdict::Usable) {
        code = ExitCode::NoCable;
    } else if (deviceSilent) {
        code = ExitCode::NotAnswering;
    } else if (installation.broken) {
        code = ExitCode::Failure;
    }

    if (options.json) {
        const QJsonObject report{
            {QStringLiteral("cable"), VerdictName(cable.verdict)},
            {QStringLiteral("port"), cable.portPath},
            {QStringLiteral("installationBroken"), installation.broken},
            {QStringLiteral("catalogueVersion"), installation.catalogueVersion},
            {QStringLiteral("exitCode"), ToStatus(code)},
            {QStringLiteral("findings"),
             FindingsAsJson(cable.findings + deviceFindings + installation.findings)},
        };
        output.Result(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)));
        return code;
    }
    //: A heading over the findings on the link cable.
    output.Result(QCoreApplication::translate("DoctorCommand", "Cable"));
    output.Result(FindingsAsText(cable.findings).trimmed());
    if (!deviceFindings.isEmpty()) {
        output.Result(QString());
        //: A heading over the findings on the device behind the cable.
        output.Result(QCoreApplication::translate("DoctorCommand", "Device"));
        output.Result(FindingsAsText(deviceFindings).trimmed());
    }
    output.Result(QString());
    //: A heading over the findings on the installation; %1 is the catalogue's folder.
    output.Result(QCoreApplication::translate("DoctorCommand", "Installation (%1)").arg(catalogueFolder));
    output.Result(FindingsAsText(installation.findings).trimmed());
    return code;
}
