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

QString SourceWords(CatalogueChoice::Source source) {
    switch (source) {
    case CatalogueChoice::Source::Given:
        return QStringLiteral("named with --catalogue");
    case CatalogueChoice::Source::Installed:
        return QStringLiteral("installed by this user");
    case CatalogueChoice::Source::Bundled:
        break;
    }
    return QStringLiteral("beside the program");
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
            output.Result(QStringLiteral("Installed: %1").arg(Native(outcome.folder)));
            output.Result(QStringLiteral("Version:   %1").arg(outcome.version));
            output.Result(
                QStringLiteral("Firmware:  %1 files offered, each passes the checks an update makes")
                    .arg(outcome.firmwareFiles));
        }
        output.Message(
            QStringLiteral("The window and zuda-link-cli use it from their next start; \"zuda-link-cli "
                           "catalogue restore\" goes back to the one before."));
        return ExitCode::Ok;
    }
    if (!outcome.failure.isEmpty()) {
        output.Message(
            QStringLiteral("The catalogue cannot be installed: %1. The catalogue in use is unchanged.")
                .arg(outcome.failure));
        return ExitCode::Failure;
    }
    output.Message(QStringLiteral("The catalogue %1 is refused; the catalogue in use is unchanged:")
                       .arg(options.source));
    for (const CatalogueProblem& problem : outcome.problems) {
        output.Message(QStringLiteral("  %1: %2").arg(problem.name, problem.reason));
    }
    return ExitCode::Refused;
}

ExitCode Restore(const CatalogueInstaller& installer, ConsoleOutput& output) {
    const CatalogueInstaller::Outcome outcome = installer.Restore();
    if (!outcome.done) {
        output.Message(QStringLiteral("Nothing restored: %1.").arg(outcome.failure));
        return ExitCode::Failure;
    }
    output.Result(outcome.folder.isEmpty()
                      ? QStringLiteral("Restored: the catalogue beside the program is in use again.")
                      : QStringLiteral("Restored: %1 is in use again.").arg(Native(outcome.folder)));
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
    output.Result(QStringLiteral("In use:   %1 (%2)").arg(file, SourceWords(choice.source)));
    output.Result(
        QStringLiteral("Version:  %1").arg(version.isEmpty() ? QStringLiteral("unknown") : version));
    if (restorable) {
        output.Result(QStringLiteral("Restore:  goes back to %1").arg(previous));
    }
    output.Result(QStringLiteral("Installs: %1").arg(Native(store.Root())));
    return ExitCode::Ok;
}

} // namespace

ExitCode RunCatalogue(const CliOptions& options, const CatalogueChoice& choice, ConsoleOutput& output) {
    const InstalledCatalogues store(InstalledCatalogues::DefaultRoot());
    if (store.Root().isEmpty()) {
        output.Message(QStringLiteral("This system gives no folder for the user's data."));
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
