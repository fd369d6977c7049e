// catalogue install, restore and show: the user's own catalogues.
#include "catalogue/InstalledCatalogues.h"
#include "catalogue/ProductCatalogue.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "session/CatalogueInstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString SourceName(CatalogueChoice::Source source) {
    switch (source) {
    case CatalogueChoice::Source::Given:
        return QStringLiteral("given");
    case CatalogueChoice::Source::Installed:
        return QStringLiteral("installed");
    case CatalogueChoice::Source::Bundled:
        break;
    }
    return QStringLiteral("bundled");
}

// Where the catalogue in use comes from, in the brackets after its file.
QString SourceWords(CatalogueChoice::Source source) {
    switch (source) {
    case CatalogueChoice::Source::Given:
        //: Where the catalogue in use comes from: "In use:   <file> (named with --catalogue)".
        return QCoreApplication::translate("CatalogueCommand", "named with --catalogue");
    case CatalogueChoice::Source::Installed:
        //: Where the catalogue in use comes from: "In use:   <file> (installed by this user)".
        return QCoreApplication::translate("CatalogueCommand", "installed by this user");
    case CatalogueChoice::Source::Bundled:
        break;
    }
    //: Where the catalogue in use comes from: "In use:   <file> (beside the program)".
    return QCoreApplication::translate("CatalogueCommand", "beside the program");
}

// The version of the catalogue in folder; empty when it does not open.
QString VersionIn(const QString& folder) {
    ProductCatalogue catalogue;
    catalogue.UseKeyCache(CatalogueKeyCache(CatalogueKeyCache::UserFolder()));
    QString version;
    if (catalogue.OpenCatalogue(folder) == CatalogueOpenResult::Opened) {
        catalogue.ReadCatalogueVersion(version);
    }
    return version;
}

ExitCode Install(const CliOptions& options, const CatalogueInstaller& installer, ConsoleOutput& output) {
    const CatalogueInstaller::Outcome outcome = installer.Install(options.source);
    if (options.json) {
        QJsonArray problems;
        for (const CatalogueProblem& problem : outcome.problems) {
            problems.append(QJsonObject{{QStringLiteral("name"), problem.name},
                                        {QStringLiteral("reason"), problem.reason}});
        }
        output.Result(QString::fromUtf8(
            QJsonDocument(QJsonObject{
                              {QStringLiteral("installed"), outcome.done},
                              {QStringLiteral("source"), options.source},
                              {QStringLiteral("folder"), outcome.done ? Native(outcome.folder) : QString()},
                              {QStringLiteral("version"), outcome.version},
                              {QStringLiteral("firmwareFiles"), outcome.firmwareFiles},
                              {QStringLiteral("problems"), problems},
                              {QStringLiteral("failure"), outcome.failure},
                          })
                .toJson(QJsonDocument::Compact)));
    }
    if (outcome.done) {
        if (!options.json) {
            // The labels are padded so that every value starts in column 12.
            //: A label padded with spaces: the value (%1, a folder) starts in column 12, as in the lines
            //: below it.
            output.Result(
                QCoreApplication::translate("CatalogueCommand", "Installed: %1").arg(Native(outcome.folder)));
            //: A label padded with spaces: the value (%1) starts in column 12.
            output.Result(
                QCoreApplication::translate("CatalogueCommand", "Version:   %1").arg(outcome.version));
            //: A label padded with spaces: the value starts in column 12. %1 is the number of firmware files.
            output.Result(QCoreApplication::translate(
                              "CatalogueCommand", "Firmware:  %1 files offered, each passes the checks an "
                                                  "update makes")
                              .arg(outcome.firmwareFiles));
        }
        output.Message(QCoreApplication::translate(
            "CatalogueCommand", "The window and zuda-link-cli use it from their next start; "
                                "\"zuda-link-cli catalogue restore\" goes back to the one "
                                "before."));
        return ExitCode::Ok;
    }
    if (!outcome.failure.isEmpty()) {
        //: %1 is why the catalogue cannot be copied into place.
        output.Message(
            QCoreApplication::translate("CatalogueCommand",
                                        "The catalogue cannot be installed: %1. The catalogue in use is "
                                        "unchanged.")
                .arg(outcome.failure));
        return ExitCode::Failure;
    }
    //: %1 is the folder or .zip given; a list of the reasons follows, one a line.
    output.Message(QCoreApplication::translate(
                       "CatalogueCommand", "The catalogue %1 is refused; the catalogue in use is unchanged:")
                       .arg(options.source));
    for (const CatalogueProblem& problem : outcome.problems) {
        output.Message(QStringLiteral("  %1: %2").arg(problem.name, problem.reason));
    }
    return ExitCode::Refused;
}

ExitCode Restore(const CatalogueInstaller& installer, ConsoleOutput& output) {
    const CatalogueInstaller::Outcome outcome = installer.Restore();
    if (!outcome.done) {
        //: %1 is why nothing can be restored.
        output.Message(
            QCoreApplication::translate("CatalogueCommand", "Nothing restored: %1.").arg(outcome.failure));
        return ExitCode::Failure;
    }
    if (outcome.folder.isEmpty()) {
        output.Result(QCoreApplication::translate(
            "CatalogueCommand", "Restored: the catalogue beside the program is in use again."));
    } else {
        //: %1 is the catalogue's folder.
        output.Result(QCoreApplication::translate("CatalogueCommand", "Restored: %1 is in use again.")
                          .arg(Native(outcome.folder)));
    }
    return ExitCode::Ok;
}

ExitCode Show(const CliOptions& options, const CatalogueChoice& choice, const InstalledCatalogues& store,
              ConsoleOutput& output) {
    const QString version = VersionIn(choice.folder);
    const QString file = Native(choice.folder + QLatin1String(ProductCatalogue::FileName));
    const InstalledCatalogues::Record record = store.Read();
    const bool restorable = !record.current.isEmpty() || !record.previous.isEmpty();
    // Where restore would go: the catalogue before, or the one beside the
    // program when there was none.
    const QString previous = Native(record.previous.isEmpty() ? QCoreApplication::applicationDirPath() + u'/'
                                                              : store.FolderOf(record.previous));
    if (options.json) {
        QJsonObject report{
            {QStringLiteral("source"), SourceName(choice.source)},
            {QStringLiteral("folder"), Native(choice.folder)},
            {QStringLiteral("version"), version},
            {QStringLiteral("installedRoot"), Native(store.Root())},
            {QStringLiteral("restoreGoesTo"), restorable ? QJsonValue(previous) : QJsonValue()},
            {QStringLiteral("unusable"),
             choice.unusableFolder.isEmpty()
                 ? QJsonValue()
                 : QJsonValue(QJsonObject{{QStringLiteral("folder"), Native(choice.unusableFolder)},
                                          {QStringLiteral("reason"), choice.unusableReason}})},
        };
        output.Result(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)));
        return ExitCode::Ok;
    }
    // The labels are padded so that every value starts in column 11.
    //: A label padded with spaces: the value starts in column 11, as in the lines below it. %1 is the
    //: catalogue's file, %2 where it comes from ("installed by this user").
    output.Result(QCoreApplication::translate("CatalogueCommand", "In use:   %1 (%2)")
                      .arg(file, SourceWords(choice.source)));
    //: In place of the catalogue's version when it does not open.
    const QString unknown = QCoreApplication::translate("CatalogueCommand", "unknown");
    //: A label padded with spaces: the value (%1) starts in column 11.
    output.Result(QCoreApplication::translate("CatalogueCommand", "Version:  %1")
                      .arg(version.isEmpty() ? unknown : version));
    if (restorable) {
        //: A label padded with spaces: the value starts in column 11. %1 is the folder "restore" goes back
        //: to.
        output.Result(
            QCoreApplication::translate("CatalogueCommand", "Restore:  goes back to %1").arg(previous));
    }
    //: A label padded with spaces: the value starts in column 11. %1 is the folder the installed catalogues
    //: are in.
    output.Result(QCoreApplication::translate("CatalogueCommand", "Installs: %1").arg(Native(store.Root())));
    return ExitCode::Ok;
}

} // namespace

ExitCode RunCatalogue(const CliOptions& options, const CatalogueChoice& choice, ConsoleOutput& output) {
    const InstalledCatalogues store(InstalledCatalogues::DefaultRoot());
    if (store.Root().isEmpty()) {
        output.Message(QCoreApplication::translate("CatalogueCommand",
                                                   "This system gives no folder for the user's data."));
        return ExitCode::Failure;
    }
    const CatalogueInstaller installer(store, CatalogueKeyCache(CatalogueKeyCache::UserFolder()));
    switch (options.catalogueAction) {
    case CatalogueAction::Install:
        return Install(options, installer, output);
    case CatalogueAction::Restore:
        return Restore(installer, output);
    case CatalogueAction::Show:
        break;
    }
    return Show(options, choice, store, output);
}
