// zuda-link-cli: the window's identification and firmware update, from a
// terminal or a script. See --help, and docs/command-line.md for the exit codes.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/PortSources.h"
#include "cli/TransferGuard.h"
#include "cli/WriteLog.h"
#include "session/CatalogueInUse.h"
#include "session/DeviceSession.h"
#include "session/StopRequests.h"
#include "session/UserLanguage.h"
#include "session/Versions.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {

// The catalogue in use, chosen as the window chooses it; an installed one
// passed over is said on standard error.
CatalogueChoice ChosenCatalogue(const QString& catalogueDir, ConsoleOutput& output) {
    const CatalogueChoice choice =
        ChooseCatalogueInUse(catalogueDir, QCoreApplication::applicationDirPath() + u'/');
    if (const QString notice = choice.Notice(); !notice.isEmpty()) {
        output.Message(notice);
    }
    return choice;
}

// Where nothing is written, a request ends the program at once.
void EndAtOnce(StopRequest request) { std::_Exit(ToStatus(ExitCodeOf(EndRequestOf(request)))); }

ExitCode Run(const CliOptions& options, ConsoleOutput& output, StopRequests& requests) {
    const std::unique_ptr<PortSource> ports = MakePortSource(options.Port());
    if (options.command == CliCommand::Ports) {
        // Nothing to weigh: a request ends the listing.
        requests.Start(EndAtOnce);
        const ExitCode code = RunPorts(*ports, output);
        requests.Stop();
        return code;
    }

    if (options.command == CliCommand::Check) {
        // Nothing here writes a device: a request ends it at once.
        requests.Start(EndAtOnce);
        const ExitCode code = RunCheck(options, output);
        requests.Stop();
        return code;
    }
    if (options.command == CliCommand::Catalogue && options.catalogueAction != CatalogueAction::Show) {
        // The switch to a new catalogue is one rename: whenever a request
        // ends the install, the catalogue in use is the old one or the new.
        requests.Start(EndAtOnce);
        const ExitCode code = RunCatalogue(options, CatalogueChoice{}, output);
        requests.Stop();
        return code;
    }

    const CatalogueChoice catalogue = ChosenCatalogue(options.catalogueDir, output);
    if (options.command == CliCommand::Doctor || options.command == CliCommand::Catalogue) {
        requests.Start(EndAtOnce);
        const ExitCode code = options.command == CliCommand::Doctor
                                  ? RunDoctor(options, catalogue, output)
                                  : RunCatalogue(options, catalogue, output);
        requests.Stop();
        return code;
    }

    TerminalSetting terminal;
    terminal.inputIsTerminal = Console::StandardInputIsTerminal();
    terminal.progressOnTerminal = Console::StandardErrorIsTerminal();
    terminal.cursorMovesWork = terminal.progressOnTerminal && Console::CursorMovesWork();
    terminal.columns = Console::Columns;

    // The log opens before any device is touched: a write it could not record
    // is not made.
    WriteLog log;
    if (!options.logFile.isEmpty()) {
        if (const QString why = log.Open(options.logFile); !why.isEmpty()) {
            //: %1 is the --log file, %2 the system's reason.
            output.Message(QCoreApplication::translate("CliMain", "The log %1 cannot be written: %2")
                               .arg(options.logFile, why));
            return ExitCode::Usage;
        }
    }
    WriteLog* const logged = options.logFile.isEmpty() ? nullptr : &log;

    if (options.command == CliCommand::Write && options.ManyDevices()) {
        // Each cable's session is its own; a request stops the writes not yet
        // begun and waits for the transfers under way.
        TransferGuard guard(
            output,
            [&](ExitCode code) {
                output.Mute();
                std::_Exit(ToStatus(code));
            },
            TransferGuard::Clock::now, TransferGuard::Devices::Several);
        requests.Start([&guard](StopRequest request) { guard.OnRequest(request); });
        const std::unique_ptr<PortSource> systemPorts = MakePortSource(QString());
        const ExitCode code =
            RunWriteMany(options, *systemPorts, catalogue.folder, output, guard, terminal, logged);
        requests.Stop();
        return code;
    }

    DeviceSession session(*ports, catalogue.folder);
    // A request that ends the program: nothing more is said, the port is
    // closed once the exchange in flight is done, and the process ends with
    // every thread in it.
    TransferGuard guard(output, [&](ExitCode code) {
        output.Mute();
        session.ClosePort();
        std::_Exit(ToStatus(code));
    });
    requests.Start([&guard](StopRequest request) { guard.OnRequest(request); });

    const ExitCode code = options.command == CliCommand::Identify
                              ? RunIdentify(options, session, output)
                              : RunWrite(options, session, output, guard, terminal, logged);
    // The guard and the session go with this scope; no press may reach them.
    requests.Stop();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    // First, before any thread exists: every thread made later leaves Ctrl-C
    // to the one watching the requests to end it.
    StopRequests requests;
    const TerminalEncoding encoding;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zuda-link-cli"));
    // The user's language, before the first text is made.
    UserLanguage::Install(app, QCoreApplication::applicationDirPath());
    ConsoleOutput output(stdout, stderr);

    const ParsedCommandLine parsed = ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (parsed.version) {
        output.Result(
            VersionLines(QStringLiteral("zuda-link-cli"), ChosenCatalogue(parsed.catalogueDir, output))
                .join(u'\n'));
        return ToStatus(ExitCode::Ok);
    }
    if (!parsed.help.isEmpty()) {
        output.Result(parsed.help.trimmed());
        return ToStatus(ExitCode::Ok);
    }
    if (!parsed.options) {
        //: %1 is what is wrong with the command line.
        output.Message(QCoreApplication::translate("CliMain", "zuda-link-cli: %1\nTry \"zuda-link-cli --help\".")
                           .arg(parsed.error));
        return ToStatus(ExitCode::Usage);
    }
    return ToStatus(Run(*parsed.options, output, requests));
}
