#include "session/CatalogueCheck.h"

#include "catalogue/ProductCatalogue.h"
#include "update/FirmwareCheck.h"
#include "update/OfferedFirmware.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// How a FileName of the catalogue leaves Firmware/, if it does.
enum class Leaving { No, Absolute, Parent, Separator, NotPlain, Control };

Leaving LeavingOf(const QString& name) {
    const bool drive = name.size() >= 2 && name[1] == u':' && name[0].isLetter();
    if (name.startsWith(u'/') || name.startsWith(u'\\') || drive) {
        return Leaving::Absolute;
    }
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    if (parts.contains(QStringLiteral(".."))) {
        return Leaving::Parent;
    }
    if (parts.size() > 1) {
        return Leaving::Separator;
    }
    if (name == QStringLiteral(".") || name.contains(u':')) {
        return Leaving::NotPlain;
    }
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return Leaving::Control;
        }
    }
    return Leaving::No;
}

// Why a FileName of the catalogue would name a file outside Firmware/ (or no
// plain file in it), as the catalogue's check reports it; empty when it is a
// plain name.
QString FileNameProblem(Leaving leaving) {
    switch (leaving) {
    case Leaving::Absolute:
        return QCoreApplication::translate("CatalogueCheck", "the catalogue's FileName is an absolute name");
    case Leaving::Parent:
        return QCoreApplication::translate("CatalogueCheck",
                                           "the catalogue's FileName leaves the catalogue's folder (\"..\")");
    case Leaving::Separator:
        return QCoreApplication::translate(
            "CatalogueCheck", "the catalogue's FileName holds a path separator; Firmware/ holds files only");
    case Leaving::NotPlain:
        return QCoreApplication::translate("CatalogueCheck", "the catalogue's FileName is no plain file name");
    case Leaving::Control:
        return QCoreApplication::translate("CatalogueCheck", "the catalogue's FileName holds a control character");
    case Leaving::No:
        break;
    }
    return {};
}

} // namespace

CatalogueCheckReport CheckCatalogue(const QString& folder, const CatalogueKeyCache& keyCache) {
    CatalogueCheckReport report;
    const QString database = QLatin1String(ProductCatalogue::FileName);
    ProductCatalogue catalogue;
    catalogue.UseKeyCache(keyCache);
    switch (catalogue.OpenCatalogue(folder)) {
    case CatalogueOpenResult::Opened:
        break;
    case CatalogueOpenResult::FileMissing:
        report.problems << CatalogueProblem{database, QCoreApplication::translate("CatalogueCheck", "is missing")};
        return report;
    case CatalogueOpenResult::OpenFailed:
        report.problems << CatalogueProblem{database, QCoreApplication::translate("CatalogueCheck", "does not open")};
        return report;
    }
    if (const QString why = catalogue.WhyUnreadable(); !why.isEmpty()) {
        report.problems << CatalogueProblem{database, why};
        return report;
    }
    catalogue.ReadCatalogueVersion(report.version);

    // Every name, offered or not: none may ever point outside the folder.
    QSet<QString> leaving;
    for (const QString& name : catalogue.ListEveryFileName()) {
        if (const Leaving how = LeavingOf(name); how != Leaving::No && !leaving.contains(name)) {
            leaving.insert(name);
            report.problems << CatalogueProblem{name, FileNameProblem(how)};
        }
    }

    const QDir firmware(folder + QStringLiteral("Firmware"));
    QSet<QString> checked;
    for (const OfferedFirmware& file : OfferedFirmwareFiles(catalogue)) {
        const QString fileName = file.FileName();
        if (leaving.contains(file.name) || checked.contains(fileName)) {
            continue;
        }
        checked.insert(fileName);
        const QString path = firmware.filePath(fileName);
        if (!QFileInfo::exists(path)) {
            //: %1 is a device or an ESC model; the sentence's subject is the file named before it.
            report.problems << CatalogueProblem{
                fileName, QCoreApplication::translate("CatalogueCheck", "offered for %1, is missing from Firmware/")
                              .arg(file.offeredFor)};
            continue;
        }
        const FirmwareCheck::Verdict verdict = FirmwareCheck::CheckFile(path, file.protocol);
        if (!verdict.accepted) {
            //: %1 is a device or an ESC model, %2 why the file is refused.
            report.problems << CatalogueProblem{
                fileName,
                QCoreApplication::translate("CatalogueCheck", "offered for %1, would be refused by an update: %2")
                    .arg(file.offeredFor, verdict.reason)};
            continue;
        }
        ++report.firmwareFiles;
    }
    return report;
}
