#include "session/CatalogueInstaller.h"

#include "catalogue/ProductCatalogue.h"
#include "files/DurableFile.h"
#include "files/UserFile.h"
#include "session/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString FirmwareFolder = QStringLiteral("Firmware");

QString WhyNotRead(UserFile::Status status, std::int64_t limit) {
    switch (status) {
    case UserFile::Status::Read:
        break;
    case UserFile::Status::Missing:
        return QCoreApplication::translate("CatalogueInstaller", "is missing");
    case UserFile::Status::NotRegular:
        return QCoreApplication::translate("CatalogueInstaller", "is no regular file");
    case UserFile::Status::TooLarge:
        return QCoreApplication::translate("CatalogueInstaller", "is larger than %1 MiB").arg(limit >> 20);
    case UserFile::Status::Failed:
        return QCoreApplication::translate("CatalogueInstaller", "cannot be read");
    }
    return {};
}

QString IsALink() {
    return QCoreApplication::translate("CatalogueInstaller", "is a link; a catalogue holds files only");
}

// Copies one file of the source, never through a link and never waiting on
// anything but a regular file; the copy is on the disk when this returns.
void CopyFile(const QFileInfo& from, const QString& to, const QString& name, std::int64_t limit,
              QList<CatalogueProblem>& problems) {
    if (from.isSymLink()) {
        problems << CatalogueProblem{name, IsALink()};
        return;
    }
    const UserFile::Contents contents = UserFile::ReadRegularFile(from.absoluteFilePath(), limit);
    if (contents.status != UserFile::Status::Read) {
        problems << CatalogueProblem{name, WhyNotRead(contents.status, limit)};
        return;
    }
    if (!DurableFile::WriteNew(to, contents.bytes)) {
        problems << CatalogueProblem{
            name, QCoreApplication::translate("CatalogueInstaller", "cannot be copied to %1").arg(to)};
    }
}

// The catalogue's two parts from source into target (an empty folder):
// ProductData.db and every file of Firmware/. Nothing else is taken.
QList<CatalogueProblem> CopyCatalogue(const QString& source, const QString& target) {
    QList<CatalogueProblem> problems;
    const QDir from(source);
    const QDir to(target);
    const QString database = QLatin1String(ProductCatalogue::FileName);
    CopyFile(QFileInfo(from.filePath(database)), to.filePath(database), database,
             CatalogueInstaller::DatabaseLimit, problems);

    const QFileInfo firmware(from.filePath(FirmwareFolder));
    const QString firmwareName = FirmwareFolder + u'/';
    if (firmware.isSymLink()) {
        problems << CatalogueProblem{firmwareName, IsALink()};
        return problems;
    }
    if (!firmware.isDir()) {
        problems << CatalogueProblem{
            firmwareName, firmware.exists() ? QCoreApplication::translate("CatalogueInstaller", "is no folder")
                                            : QCoreApplication::translate("CatalogueInstaller", "is missing")};
        return problems;
    }
    if (!to.mkdir(FirmwareFolder)) {
        problems << CatalogueProblem{
            firmwareName, QCoreApplication::translate("CatalogueInstaller", "cannot be made in %1").arg(target)};
        return problems;
    }
    const QFileInfoList entries =
        QDir(firmware.absoluteFilePath())
            .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    if (entries.size() > CatalogueInstaller::FirmwareFilesLimit) {
        problems << CatalogueProblem{
            firmwareName,
            QCoreApplication::translate("CatalogueInstaller", "holds more than %1 entries")
                .arg(CatalogueInstaller::FirmwareFilesLimit)};
        return problems;
    }
    for (const QFileInfo& entry : entries) {
        const QString name = firmwareName + entry.fileName();
        if (!entry.isSymLink() && entry.isDir()) {
            problems << CatalogueProblem{
                name, QCoreApplication::translate("CatalogueInstaller", "is a folder; Firmware/ holds files only")};
            continue;
        }
        CopyFile(entry, to.filePath(name), name, CatalogueInstaller::FirmwareFileLimit, problems);
    }
    if (problems.isEmpty() &&
        !(DurableFile::SyncFolder(to.filePath(FirmwareFolder)) && DurableFile::SyncFolder(target))) {
        problems << CatalogueProblem{target,
                                     QCoreApplication::translate("CatalogueInstaller", "cannot be put on the disk")};
    }
    return problems;
}

// In an unpacked archive the catalogue is at the top, or in its one folder.
QString CatalogueIn(const QString& unpacked) {
    const QDir top(unpacked);
    if (top.exists(QLatin1String(ProductCatalogue::FileName))) {
        return unpacked;
    }
    const QStringList inside = top.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (inside.size() == 1 &&
        QDir(top.filePath(inside.first())).exists(QLatin1String(ProductCatalogue::FileName))) {
        return top.filePath(inside.first());
    }
    return unpacked;
}

bool IsZip(const QString& source) {
    return QFileInfo(source).isFile() && source.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

} // namespace

CatalogueInstaller::Staged CatalogueInstaller::Stage(const QString& source) const {
    Staged staged;
    const QFileInfo given(source);
    if (!given.exists()) {
        staged.failure = tr("%1 does not exist").arg(source);
        return staged;
    }
    if (!given.isDir() && !IsZip(source)) {
        staged.failure = tr("%1 is neither a folder holding %2 and Firmware/ nor a .zip of one")
                             .arg(source, QLatin1String(ProductCatalogue::FileName));
        return staged;
    }

    // A .zip is unpacked apart first and then taken as a folder is, with the
    // same copy and the same checks.
    QTemporaryDir unpacked;
    QString folder = given.absoluteFilePath();
    if (!given.isDir()) {
        if (!unpacked.isValid()) {
            staged.failure =
                tr("no temporary folder to unpack into: %1").arg(unpacked.errorString());
            return staged;
        }
        if (const QString why = ZipArchive::Extract(source, unpacked.path()); !why.isEmpty()) {
            staged.report.problems << CatalogueProblem{given.fileName(), why};
            return staged;
        }
        folder = CatalogueIn(unpacked.path());
    }

    staged.name = store.MakeNewFolder();
    if (staged.name.isEmpty()) {
        staged.failure = tr("no new folder can be made in %1").arg(store.Root());
        return staged;
    }
    const QString target = store.FolderOf(staged.name);
    staged.report.problems = CopyCatalogue(folder, target);
    if (staged.report.problems.isEmpty()) {
        staged.report = CheckCatalogue(target, keyCache);
    }
    if (!staged.Accepted()) {
        QDir(target).removeRecursively();
    }
    return staged;
}

CatalogueInstaller::Outcome CatalogueInstaller::Commit(const Staged& staged) const {
    Outcome outcome;
    outcome.problems = staged.report.problems;
    outcome.failure = staged.failure;
    if (!staged.Accepted()) {
        return outcome;
    }
    const InstalledCatalogues::Record before = store.Read();
    const InstalledCatalogues::Record after{staged.name, before.current};
    if (!store.Switch(after)) {
        QDir(store.FolderOf(staged.name)).removeRecursively();
        outcome.failure = tr("the catalogue in use cannot be changed in %1").arg(store.Root());
        return outcome;
    }
    // Left over: an install cut short, the catalogue before the previous one.
    store.RemoveUnused(after);
    outcome.done = true;
    outcome.folder = store.FolderOf(after.current);
    outcome.version = staged.report.version;
    outcome.firmwareFiles = staged.report.firmwareFiles;
    return outcome;
}

CatalogueInstaller::Outcome CatalogueInstaller::Restore() const {
    Outcome outcome;
    const InstalledCatalogues::Record before = store.Read();
    if (before.current.isEmpty() && before.previous.isEmpty()) {
        outcome.failure = tr("no catalogue is installed; the one beside the program is in use");
        return outcome;
    }
    if (!before.previous.isEmpty() && !QFileInfo(store.FolderOf(before.previous)).isDir()) {
        outcome.failure =
            tr("the catalogue before, %1, is gone").arg(store.FolderOf(before.previous));
        return outcome;
    }
    const InstalledCatalogues::Record after{before.previous, before.current};
    if (!store.Switch(after)) {
        outcome.failure = tr("the catalogue in use cannot be changed in %1").arg(store.Root());
        return outcome;
    }
    outcome.done = true;
    outcome.folder = store.FolderOf(after.current);
    return outcome;
}
