#include "session/CatalogueCheck.h"

#include "catalogue/ProductCatalogue.h"
#include "update/FirmwareCheck.h"
#include "update/OfferedFirmware.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

QString WhyFileNameLeaves(const QString& name) {
    const bool drive = name.size() >= 2 && name[1] == u':' && name[0].isLetter();
    if (name.startsWith(u'/') || name.startsWith(u'\\') || drive) {
        return QStringLiteral("is an absolute name");
    }
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    if (parts.contains(QStringLiteral(".."))) {
        return QStringLiteral("leaves the catalogue's folder (\"..\")");
    }
    if (parts.size() > 1) {
        return QStringLiteral("holds a path separator; Firmware/ holds files only");
    }
    if (name == QStringLiteral(".") || name.contains(u':')) {
        return QStringLiteral("is no plain file name");
    }
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return QStringLiteral("holds a control character");
        }
    }
    return {};
}

CatalogueCheckReport CheckCatalogue(const QString& folder, const CatalogueKeyCache& keyCache) {
    CatalogueCheckReport report;
    const QString database = QLatin1String(ProductCatalogue::FileName);
    ProductCatalogue catalogue;
    catalogue.UseKeyCache(keyCache);
    switch (catalogue.OpenCatalogue(folder)) {
    case CatalogueOpenResult::Opened:
        break;
    case CatalogueOpenResult::FileMissing:
        report.problems << CatalogueProblem{database, QStringLiteral("is missing")};
        return report;
    case CatalogueOpenResult::OpenFailed:
        report.problems << CatalogueProblem{database, QStringLiteral("does not open")};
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
        if (const QString why = WhyFileNameLeaves(name); !why.isEmpty() && !leaving.contains(name)) {
            leaving.insert(name);
            report.problems << CatalogueProblem{name, QStringLiteral("the catalogue's FileName %1").arg(why)};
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
            report.problems << CatalogueProblem{
                fileName, QStringLiteral("offered for %1, is missing from Firmware/").arg(file.offeredFor)};
            continue;
        }
        const FirmwareCheck::Verdict verdict = FirmwareCheck::CheckFile(path, file.protocol);
        if (!verdict.accepted) {
            report.problems << CatalogueProblem{
                fileName, QStringLiteral("offered for %1, would be refused by an update: %2")
                              .arg(file.offeredFor, verdict.reason)};
            continue;
        }
        ++report.firmwareFiles;
    }
    return report;
}
