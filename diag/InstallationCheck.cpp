#include "diag/InstallationCheck.h"

#include "update/FirmwareCheck.h"
#include "device/LinkState.h"
#include "catalogue/ProductCatalogue.h"
#include "update/UpdateProtocol.h"

#include <QDir>
#include <set>

namespace {

struct OfferedFile {
    QString name; // as the catalogue names it, without extension
    QString offeredFor;
    UpdateProtocol protocol;
};

UpdateProtocol ProtocolOfModel(ProductCatalogue& catalogue, const QString& model) {
    return ChooseUpdateProtocol(DeviceMode::Esc, catalogue.FindUpdateType(model, QString()));
}

QString FileNameOf(const OfferedFile& file) { return file.name + FirmwareExtension(file.protocol); }

// The window's two sources of file names: the Program Card list, and each
// ESC model's list.
std::vector<OfferedFile> OfferedFiles(ProductCatalogue& catalogue) {
    std::vector<OfferedFile> files;
    for (const QString& name : catalogue.ListProgramCardFirmware()) {
        files.push_back({name, QStringLiteral("Program Card"), UpdateProtocol::ProgramCard});
    }
    for (const QString& model : catalogue.ListEscModels()) {
        const UpdateProtocol protocol = ProtocolOfModel(catalogue, model);
        for (const QString& name : catalogue.ListFirmwareFiles(model)) {
            files.push_back({name, model, protocol});
        }
    }
    return files;
}

Finding CatalogueProblem(const QString& cause, const QString& path) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("catalogue");
    finding.cause = cause;
    finding.fix =
        QStringLiteral("Reinstall the program, or name the folder that holds %1 with --catalogue DIR.")
            .arg(QLatin1String(ProductCatalogue::FileName));
    finding.facts << Fact{QStringLiteral("catalogue"), path};
    return finding;
}

} // namespace

InstallationReport CheckInstallation(const QString& folder) {
    InstallationReport report;
    const QDir top(folder);
    const QString cataloguePath = top.filePath(QLatin1String(ProductCatalogue::FileName));
    ProductCatalogue catalogue;
    switch (catalogue.OpenCatalogue(top.absolutePath() + u'/')) {
    case CatalogueOpenResult::Opened:
        break;
    case CatalogueOpenResult::FileMissing:
        report.broken = true;
        report.findings << CatalogueProblem(
            QStringLiteral("The catalogue is missing: the program says \"The "
                           "database is lost, please reinstall the program!\"."),
            cataloguePath);
        return report;
    case CatalogueOpenResult::OpenFailed:
        report.broken = true;
        report.findings << CatalogueProblem(
            QStringLiteral("The catalogue does not open: the program says \"Failed to open the database!\"."),
            cataloguePath);
        return report;
    }
    catalogue.ReadCatalogueVersion(report.catalogueVersion);
    const std::vector<OfferedFile> offered = OfferedFiles(catalogue);
    catalogue.CloseCatalogue();

    Finding opened;
    opened.kind = Finding::Kind::Good;
    opened.topic = QStringLiteral("catalogue");
    opened.cause = QStringLiteral("The catalogue opens; its version is %1.")
                       .arg(report.catalogueVersion.isEmpty() ? QStringLiteral("not recorded")
                                                              : report.catalogueVersion);
    opened.facts << Fact{QStringLiteral("catalogue"), cataloguePath}
                 << Fact{QStringLiteral("version"), report.catalogueVersion};
    report.findings << opened;

    Finding good;
    good.kind = Finding::Kind::Good;
    good.topic = QStringLiteral("firmware");
    std::set<QString> named;
    int passed = 0;
    for (const OfferedFile& file : offered) {
        const QString fileName = FileNameOf(file);
        named.insert(fileName);
        const QString path = top.filePath(QStringLiteral("Firmware/") + fileName);
        const FirmwareCheck::Verdict verdict = FirmwareCheck::CheckFile(path, file.protocol);
        if (verdict.accepted) {
            ++passed;
            good.facts << Fact{fileName, QStringLiteral("%1, %2 packets, %3 bytes")
                                             .arg(ShortProtocolName(file.protocol))
                                             .arg(verdict.packets)
                                             .arg(verdict.bytes)};
            continue;
        }
        report.broken = true;
        Finding bad;
        bad.kind = Finding::Kind::Problem;
        bad.topic = QStringLiteral("firmware");
        bad.cause = QStringLiteral("The firmware file %1, offered for %2, would be refused: %3.")
                        .arg(fileName, file.offeredFor, verdict.reason);
        bad.fix = QStringLiteral("Reinstall the program to put the right file back at %1.").arg(path);
        bad.facts << Fact{QStringLiteral("file"), path}
                  << Fact{QStringLiteral("offered for"), file.offeredFor}
                  << Fact{QStringLiteral("protocol"), ShortProtocolName(file.protocol)};
        report.findings << bad;
    }
    good.cause = QStringLiteral("%1 of the %2 firmware files offered pass the checks an update makes.")
                     .arg(passed)
                     .arg(offered.size());
    report.findings << good;

    Finding unused;
    unused.kind = Finding::Kind::Note;
    unused.topic = QStringLiteral("unused");
    for (const QString& entry :
         QDir(top.filePath(QStringLiteral("Firmware"))).entryList(QDir::Files | QDir::System, QDir::Name)) {
        if (named.count(entry) == 0) {
            unused.facts << Fact{QStringLiteral("file"), entry};
        }
    }
    if (!unused.facts.isEmpty()) {
        unused.cause =
            QStringLiteral("%1 file(s) in Firmware/ are named by no catalogue entry and are never offered.")
                .arg(unused.facts.size());
        report.findings << unused;
    }
    return report;
}
