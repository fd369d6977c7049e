#include "cli/CableOutput.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/WriteLog.h"
#include "session/DeviceSession.h"
#include "session/FirmwareOffer.h"
#include "session/Versions.h"
#include "cli/ProgressDisplay.h"
#include "cli/TerminalUpdateView.h"
#include "cli/TransferGuard.h"
#include "cli/ExitCodes.h"
#include "update/UpdateProtocol.h"

#include <QDateTime>

#include <chrono>
#include <memory>

namespace {

// The window's question before an ESC whose two models differ is written. On
// a terminal the user answers it; a script answers it with --yes.
bool ConfirmedDespiteMismatch(const QString& question, const CliOptions& options, CableOutput& output,
                              bool mayAsk) {
    if (options.yes) {
        output.Message(question + QStringLiteral(" Yes (--yes)."));
        return true;
    }
    if (!mayAsk) {
        output.Message(question);
        output.Message(options.ManyDevices()
                           ? QStringLiteral("Not written: with several devices nothing is asked; give --yes to "
                                            "answer yes.")
                           : QStringLiteral("Not written: standard input is no terminal to answer on; give --yes to "
                                            "answer yes."));
        return false;
    }
    const std::optional<QString> answer = output.Ask(question + QStringLiteral(" [y/N] "));
    const QString said = answer.value_or(QString()).trimmed().toLower();
    if (said == QStringLiteral("y") || said == QStringLiteral("yes")) {
        return true;
    }
    output.Message(QStringLiteral("Not written."));
    return false;
}

} // namespace

DeviceRecord WriteIdentifiedDevice(const CliOptions& options, DeviceSession& session, CableOutput& output,
                                   TransferGuard& guard, ProgressDisplay& progress, bool mayAsk) {
    const auto started = std::chrono::steady_clock::now();
    const Identification found = session.DeviceIdentification();
    DeviceRecord record;
    record.program = ProgramVersion();
    record.catalogueVersion = session.CatalogueVersion();
    record.device = options.device;
    record.model = found.hardwareModel;
    record.before = found.firmwareName;
    record.written = options.firmware;
    const auto ended = [&](ExitCode code) {
        record.exit = code;
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        record.endedAt = QDateTime::currentDateTimeUtc();
        return record;
    };

    // The lists the window would offer, and the entry the user picks in them.
    if (!options.model.isEmpty() && !session.EscModels().contains(options.model)) {
        output.Message(QStringLiteral("The catalogue lists no ESC model \"%1\"; its models: %2.")
                           .arg(options.model, session.EscModels().join(QStringLiteral(", "))));
        return ended(ExitCode::Usage);
    }
    const FirmwareOffer offer = session.Offer(options.model);
    if (options.device == DeviceMode::Esc && offer.model.isEmpty()) {
        output.Message(QStringLiteral("The catalogue lists no model for this ESC: name one with --model."));
        return ended(ExitCode::Usage);
    }
    if (offer.IndexOf(options.firmware) < 0) {
        output.Message(QStringLiteral("The catalogue offers no firmware \"%1\" for %2; it offers: %3.")
                           .arg(options.firmware,
                                offer.model.isEmpty() ? QStringLiteral("the Program Card") : offer.model,
                                offer.files.isEmpty() ? QStringLiteral("none") : offer.files.join(QStringLiteral(", "))));
        return ended(ExitCode::Usage);
    }

    if (const std::optional<DeviceSession::Question> question = session.WriteQuestion();
        question && !ConfirmedDespiteMismatch(question->text, options, output, mayAsk)) {
        return ended(ExitCode::Refused);
    }

    const UpdateProtocol protocol = ChooseUpdateProtocol(options.device, found.updateType);
    output.Message(QStringLiteral("Writing %1 into the %2 by %3.")
                       .arg(options.firmware, DeviceName(options.device), ProtocolDescription(protocol)));

    TerminalUpdateView view(output, progress, guard);
    const UpdateResult result = session.RunUpdate(view, options.firmware);
    record.firmwareSha256 = result.firmwareSha256;
    const ExitCode outcome = ExitCodeOf(result);
    switch (outcome) {
    case ExitCode::Ok:
        output.Result(QStringLiteral("Written: %1").arg(options.firmware));
        break;
    case ExitCode::HalfWritten:
        output.Message(QStringLiteral("The %1 is half-written: write it again before using it.")
                           .arg(DeviceName(options.device)));
        if (options.device == DeviceMode::Esc) {
            // Its firmware is gone: only the loader answers, to the Fix Mode poll.
            output.Message(QStringLiteral("It now answers only in its boot loader: write it again with --fix-mode "
                                          "(in the window: Device > Fix Mode, then the same write)."));
        }
        break;
    default:
        output.Message(QStringLiteral("Nothing was written; the %1 is unchanged.").arg(DeviceName(options.device)));
        break;
    }
    view.EndTransfer();
    if (result.outcome == UpdateOutcome::Abandoned) {
        // Stopped before the flash was touched: the status is the stop's.
        return ended(guard.StopRequested().value_or(outcome));
    }
    if (outcome != ExitCode::Ok) {
        return ended(outcome);
    }

    if (!session.AwaitReidentification()) {
        output.Message(QStringLiteral("The %1 did not answer after the write.").arg(DeviceName(options.device)));
        return ended(ExitCode::NotAnswering);
    }
    const Identification now = session.DeviceIdentification();
    record.after = now.firmwareName;
    output.Result(QStringLiteral("Running: %1%2")
                      .arg(now.firmwareName,
                           now.firmwareFileName.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(now.firmwareFileName)));
    return ended(ExitCode::Ok);
}

ExitCode RunWrite(const CliOptions& options, DeviceSession& session, ConsoleOutput& console, TransferGuard& guard,
                  const TerminalSetting& terminal, WriteLog* log) {
    const auto logged = [&](DeviceRecord record) {
        if (log != nullptr) {
            const std::optional<SSerInfo> cable = session.CablePort();
            record.port = cable ? cable->path : options.Port();
            record.usbSerial = cable ? cable->usbSerial : QString();
            if (const QString problem = log->Append(record); !problem.isEmpty()) {
                console.Message(QStringLiteral("Could not add this write to the log %1: %2.").arg(options.logFile, problem));
                // A script that trusts the log must not read 0 for a write
                // the log does not hold.
                return MostUrgent(record.exit, ExitCode::Failure);
            }
        }
        return record.exit;
    };
    if (const std::optional<ExitCode> failed = OpenAndIdentify(options, session, console)) {
        // A device that is there and does not answer is logged too; a run
        // that found no cable or no catalogue wrote no device.
        if (*failed != ExitCode::NotAnswering) {
            return *failed;
        }
        DeviceRecord record;
        record.program = ProgramVersion();
        record.catalogueVersion = session.CatalogueVersion();
        record.device = options.device;
        record.written = options.firmware;
        record.exit = *failed;
        record.endedAt = QDateTime::currentDateTimeUtc();
        return logged(record);
    }
    std::unique_ptr<ProgressDisplay> progress;
    if (terminal.progressOnTerminal) {
        progress = std::make_unique<ProgressBar>(console, terminal.columns, terminal.cursorMovesWork);
    } else {
        progress = std::make_unique<PercentLines>(console);
    }
    CableOutput output(console);
    const ExitCode written =
        logged(WriteIdentifiedDevice(options, session, output, guard, *progress, terminal.inputIsTerminal));
    // A request that came during the write ends the run here, once the write
    // is told and recorded: a device left half-written still says so first.
    guard.WriteRecorded();
    const std::optional<ExitCode> stop = guard.StopRequested();
    return stop ? MostUrgent(written, *stop) : written;
}
