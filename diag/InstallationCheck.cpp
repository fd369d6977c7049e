#include "diag/InstallationCheck.h"

#include "catalogue/ProductCatalogue.h"
#include "device/LinkState.h"
#include "update/FirmwareCheck.h"
#include "update/OfferedFirmware.h"
#include "update/UpdateProtocol.h"

#include <QDir>
#include <set>

namespace {

// How a broken catalogue, or a file of it, is put right.
QString FixFor(const CatalogueChoice& choice, const QString& what) {
    switch (choice.source) {
    case CatalogueChoice::Source::Installed:
        return QStringLiteral(
                   "%1 comes from the catalogue you installed: go back to the one before it with "
                   "\"zuda-link-cli catalogue restore\", or install a good one with \"zuda-link-cli "
                   "catalogue install PATH\".")
            .arg(what);
    case CatalogueChoice::Source::Given: // as often as not the program's own folder, named
    case CatalogueChoice::Source::Bundled:
        break;
    }
    return QStringLiteral("Reinstall the program, install a catalogue with \"zuda-link-cli catalogue install "
                          "PATH\", or name the folder that holds %1 with --catalogue DIR.")
        .arg(QLatin1String(ProductCatalogue::FileName));
}

Finding CatalogueProblem(const CatalogueChoice& choice, const QString& cause, const QString& path) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("catalogue");
    finding.cause = cause;
    finding.fix = FixFor(choice, QStringLiteral("The catalogue"));
    finding.facts << Fact{QStringLiteral("catalogue"), path};
    return finding;
}

// The user's installed catalogue, passed over: the program runs on, but not
// with the catalogue the user chose.
Finding PassedOver(const CatalogueChoice& choice) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("installed catalogue");
    finding.cause =
        QStringLiteral("The catalogue you installed cannot be used (%1); the one beside the program "
                       "is used instead.")
            .arg(choice.unusableReason);
    finding.fix =
        QStringLiteral("Go back to the catalogue before it with \"zuda-link-cli catalogue restore\", or "
                       "install a good one with \"zuda-link-cli catalogue install PATH\".");
    finding.facts << Fact{QStringLiteral("catalogue"), QDir::toNativeSeparators(choice.unusableFolder)};
    return finding;
}

} // namespace

InstallationReport CheckInstallation(const CatalogueChoice& choice) {
    InstallationReport report;
    if (!choice.unusableFolder.isEmpty()) {
        report.broken = true;
        report.findings << PassedOver(choice);
    }
    const QDir top(choice.folder);
    const QString cataloguePath = top.filePath(QLatin1String(ProductCatalogue::FileName));
    ProductCatalogue catalogue;
    switch (catalogue.OpenCatalogue(top.absolutePath() + u'/')) {
    case CatalogueOpenResult::Opened:
        break;
    case CatalogueOpenResult::FileMissing:
        report.broken = true;
        report.findings << CatalogueProblem(
            choice,
            QStringLiteral("The catalogue is missing: the program says \"The "
                           "database is lost, please reinstall the program!\"."),
            cataloguePath);
        return report;
    case CatalogueOpenResult::OpenFailed:
        report.broken = true;
        report.findings << CatalogueProblem(
            choice,
            QStringLiteral("The catalogue does not open: the program says \"Failed to open the database!\"."),
            cataloguePath);
        return report;
    }
    catalogue.ReadCatalogueVersion(report.catalogueVersion);
    const std::vector<OfferedFirmware> offered = OfferedFirmwareFiles(catalogue);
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
    for (const OfferedFirmware& file : offered) {
        const QString fileName = file.FileName();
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
        bad.fix = !choice.IsInstalled()
                      ? QStringLiteral("Reinstall the program to put the right file back at %1.").arg(path)
                      : FixFor(choice, QStringLiteral("The file"));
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
