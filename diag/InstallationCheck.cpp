#include "diag/InstallationCheck.h"

#include "catalogue/ProductCatalogue.h"
#include "device/LinkState.h"
#include "update/FirmwareCheck.h"
#include "update/OfferedFirmware.h"
#include "update/UpdateProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <set>

namespace {

// What is broken: the catalogue itself, or a file it offers.
enum class Broken { Catalogue, File };

// How a broken catalogue, or a file of it, is put right.
QString FixFor(const CatalogueChoice& choice, Broken what) {
    switch (choice.source) {
    case CatalogueChoice::Source::Installed:
        return what == Broken::Catalogue
                   ? QCoreApplication::translate(
                         "InstallationCheck",
                         "The catalogue comes from the catalogue you installed: go back to the one before it "
                         "with \"zuda-link-cli catalogue restore\", or install a good one with \"zuda-link-cli "
                         "catalogue install PATH\".")
                   : QCoreApplication::translate(
                         "InstallationCheck",
                         "The file comes from the catalogue you installed: go back to the one before it with "
                         "\"zuda-link-cli catalogue restore\", or install a good one with \"zuda-link-cli "
                         "catalogue install PATH\".");
    case CatalogueChoice::Source::Given: // as often as not the program's own folder, named
    case CatalogueChoice::Source::Bundled:
        break;
    }
    //: %1 is the catalogue's file name.
    return QCoreApplication::translate("InstallationCheck",
                                       "Reinstall the program, install a catalogue with \"zuda-link-cli catalogue "
                                       "install PATH\", or name the folder that holds %1 with --catalogue DIR.")
        .arg(QLatin1String(ProductCatalogue::FileName));
}

Finding CatalogueProblem(const CatalogueChoice& choice, const QString& cause, const QString& path) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("catalogue");
    finding.cause = cause;
    finding.fix = FixFor(choice, Broken::Catalogue);
    finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "catalogue"), path};
    return finding;
}

// The user's installed catalogue, passed over: the program runs on, but not
// with the catalogue the user chose.
Finding PassedOver(const CatalogueChoice& choice) {
    Finding finding;
    finding.kind = Finding::Kind::Problem;
    finding.topic = QStringLiteral("installed catalogue");
    finding.cause =
        QCoreApplication::translate("InstallationCheck",
                                    "The catalogue you installed cannot be used (%1); the one beside the program "
                                    "is used instead.")
            .arg(choice.unusableReason);
    finding.fix =
        QCoreApplication::translate("InstallationCheck",
                                    "Go back to the catalogue before it with \"zuda-link-cli catalogue restore\", "
                                    "or install a good one with \"zuda-link-cli catalogue install PATH\".");
    finding.facts << Fact{QT_TRANSLATE_NOOP("Fact", "catalogue"), QDir::toNativeSeparators(choice.unusableFolder)};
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
            QCoreApplication::translate("InstallationCheck",
                                        "The catalogue is missing: the program says \"The "
                                        "database is lost, please reinstall the program!\"."),
            cataloguePath);
        return report;
    case CatalogueOpenResult::OpenFailed:
        report.broken = true;
        report.findings << CatalogueProblem(
            choice,
            QCoreApplication::translate(
                "InstallationCheck",
                "The catalogue does not open: the program says \"Failed to open the database!\"."),
            cataloguePath);
        return report;
    }
    catalogue.ReadCatalogueVersion(report.catalogueVersion);
    const std::vector<OfferedFirmware> offered = OfferedFirmwareFiles(catalogue);
    catalogue.CloseCatalogue();

    Finding opened;
    opened.kind = Finding::Kind::Good;
    opened.topic = QStringLiteral("catalogue");
    opened.cause =
        report.catalogueVersion.isEmpty()
            ? QCoreApplication::translate("InstallationCheck", "The catalogue opens; its version is not recorded.")
            : QCoreApplication::translate("InstallationCheck", "The catalogue opens; its version is %1.")
                  .arg(report.catalogueVersion);
    opened.facts << Fact{QT_TRANSLATE_NOOP("Fact", "catalogue"), cataloguePath}
                 << Fact{QT_TRANSLATE_NOOP("Fact", "version"), report.catalogueVersion};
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
            //: %1 is the protocol's short name (card, records or blocks), kept as it is.
            good.facts << Fact{fileName, QCoreApplication::translate("InstallationCheck", "%1, %2 packets, %3 bytes")
                                             .arg(ShortProtocolName(file.protocol))
                                             .arg(verdict.packets)
                                             .arg(verdict.bytes)};
            continue;
        }
        report.broken = true;
        Finding bad;
        bad.kind = Finding::Kind::Problem;
        bad.topic = QStringLiteral("firmware");
        //: %2 is a device or an ESC model, %3 why the file is refused.
        bad.cause = QCoreApplication::translate("InstallationCheck",
                                                "The firmware file %1, offered for %2, would be refused: %3.")
                        .arg(fileName, file.offeredFor, verdict.reason);
        bad.fix = !choice.IsInstalled()
                      ? QCoreApplication::translate("InstallationCheck",
                                                    "Reinstall the program to put the right file back at %1.")
                            .arg(path)
                      : FixFor(choice, Broken::File);
        bad.facts << Fact{QT_TRANSLATE_NOOP("Fact", "file"), path}
                  << Fact{QT_TRANSLATE_NOOP("Fact", "offered for"), file.offeredFor}
                  << Fact{QT_TRANSLATE_NOOP("Fact", "protocol"), ShortProtocolName(file.protocol)};
        report.findings << bad;
    }
    good.cause = QCoreApplication::translate("InstallationCheck",
                                             "%1 of the %2 firmware files offered pass the checks an update makes.")
                     .arg(passed)
                     .arg(offered.size());
    report.findings << good;

    Finding unused;
    unused.kind = Finding::Kind::Note;
    unused.topic = QStringLiteral("unused");
    for (const QString& entry :
         QDir(top.filePath(QStringLiteral("Firmware"))).entryList(QDir::Files | QDir::System, QDir::Name)) {
        if (named.count(entry) == 0) {
            unused.facts << Fact{QT_TRANSLATE_NOOP("Fact", "file"), entry};
        }
    }
    if (!unused.facts.isEmpty()) {
        unused.cause =
            QCoreApplication::translate(
                "InstallationCheck", "%1 file(s) in Firmware/ are named by no catalogue entry and are never offered.")
                .arg(unused.facts.size());
        report.findings << unused;
    }
    return report;
}
