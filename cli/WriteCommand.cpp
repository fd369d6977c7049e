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

#include <QCoreApplication>
#include <QDateTime>
#include <chrono>
#include <memory>

namespace {

// The window's question before an ESC whose two models differ is written. On
// a terminal the user answers it; a script answers it with --yes.
// Whether an answer to the question says yes: "y" and "yes" in every
// language, and the language's own word for yes and its letter.
bool SaysYes(const QString& answer) {
    const QString said = answer.trimmed().toLower();
    if (said.isEmpty()) {
        return false;
    }
    //: The letter for yes in the [y/N] prompt, as the user types it; "y" is always taken as well.
    const QString letter = QCoreApplication::translate("WriteCommand", "y").trimmed().toLower();
    //: The word for yes the user may type at the [y/N] prompt; "yes" is always taken as well.
    const QString word = QCoreApplication::translate("WriteCommand", "yes").trimmed().toLower();
    return said == QStringLiteral("y") || said == QStringLiteral("yes") || said == letter || said == word;
}

bool ConfirmedDespiteMismatch(const QString& question, const CliOptions& options, CableOutput& output,
                              bool mayAsk) {
    if (options.yes) {
        //: %1 is the question; the answer given for the user by --yes follows it.
        output.Message(QCoreApplication::translate("WriteCommand", "%1 Yes (--yes).").arg(question));
        return true;
    }
    if (!mayAsk) {
        output.Message(question);
        if (options.ManyDevices()) {
            output.Message(QCoreApplication::translate(
                "WriteCommand", "Not written: with several devices nothing is asked; give "
                                "--yes to answer yes."));
        } else {
            output.Message(QCoreApplication::translate(
                "WriteCommand", "Not written: standard input is no terminal to answer on; "
                                "give --yes to answer yes."));
        }
        return false;
    }
    //: %1 is the question; the user types the answer after the trailing space. "y" stands for yes, "N" for
    //: no, the default; a translated letter for yes is given by the text "y" of this context.
    const std::optional<QString> answer =
        output.Ask(QCoreApplication::translate("WriteCommand", "%1 [y/N] ").arg(question));
    if (SaysYes(answer.value_or(QString()))) {
        return true;
    }
    output.Message(QCoreApplication::translate("WriteCommand", "Not written."));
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
        //: %1 is the model given with --model, %2 the catalogue's ESC models, separated by ", ".
        output.Message(QCoreApplication::translate("WriteCommand",
                                                   "The catalogue lists no ESC model \"%1\"; its models: %2.")
                           .arg(options.model, session.EscModels().join(QStringLiteral(", "))));
        return ended(ExitCode::Usage);
    }
    const FirmwareOffer offer = session.Offer(options.model);
    if (options.device == DeviceMode::Esc && offer.model.isEmpty()) {
        output.Message(QCoreApplication::translate(
            "WriteCommand", "The catalogue lists no model for this ESC: name one with --model."));
        return ended(ExitCode::Usage);
    }
    if (offer.IndexOf(options.firmware) < 0) {
        //: In place of the list of firmware files when the catalogue offers none.
        const QString offered = offer.files.isEmpty() ? QCoreApplication::translate("WriteCommand", "none")
                                                      : offer.files.join(QStringLiteral(", "));
        if (offer.model.isEmpty()) {
            //: %1 is the firmware given with --firmware, %2 the files offered, separated by ", ".
            output.Message(QCoreApplication::translate(
                               "WriteCommand", "The catalogue offers no firmware \"%1\" for the Program "
                                               "Card; it offers: %2.")
                               .arg(options.firmware, offered));
        } else {
            //: %1 is the firmware given with --firmware, %2 the ESC model, %3 the files offered, separated by
            //: ", ".
            output.Message(
                QCoreApplication::translate("WriteCommand",
                                            "The catalogue offers no firmware \"%1\" for %2; it offers: %3.")
                    .arg(options.firmware, offer.model, offered));
        }
        return ended(ExitCode::Usage);
    }

    if (const std::optional<DeviceSession::Question> question = session.WriteQuestion();
        question && !ConfirmedDespiteMismatch(question->text, options, output, mayAsk)) {
        return ended(ExitCode::Refused);
    }

    const UpdateProtocol protocol = ChooseUpdateProtocol(options.device, found.updateType);
    //: %1 is the firmware file, %2 "ESC" or "Program Card", %3 the protocol's description.
    output.Message(QCoreApplication::translate("WriteCommand", "Writing %1 into the %2 by %3.")
                       .arg(options.firmware, DeviceName(options.device), ProtocolDescription(protocol)));

    TerminalUpdateView view(output, progress, guard);
    const UpdateResult result = session.RunUpdate(view, options.firmware);
    record.firmwareSha256 = result.firmwareSha256;
    const ExitCode outcome = ExitCodeOf(result);
    switch (outcome) {
    case ExitCode::Ok:
        //: %1 is the firmware file written.
        output.Result(QCoreApplication::translate("WriteCommand", "Written: %1").arg(options.firmware));
        break;
    case ExitCode::HalfWritten:
        //: %1 is "ESC" or "Program Card".
        output.Message(QCoreApplication::translate("WriteCommand",
                                                   "The %1 is half-written: write it again before using it.")
                           .arg(DeviceName(options.device)));
        if (options.device == DeviceMode::Esc) {
            // Its firmware is gone: only the loader answers, to the Fix Mode poll.
            //: "Device > Fix Mode" is the window's menu item.
            output.Message(QCoreApplication::translate(
                "WriteCommand", "It now answers only in its boot loader: write it again with "
                                "--fix-mode (in the window: Device > Fix Mode, then the same "
                                "write)."));
        }
        break;
    default:
        //: %1 is "ESC" or "Program Card".
        output.Message(
            QCoreApplication::translate("WriteCommand", "Nothing was written; the %1 is unchanged.")
                .arg(DeviceName(options.device)));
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
        //: %1 is "ESC" or "Program Card".
        output.Message(QCoreApplication::translate("WriteCommand", "The %1 did not answer after the write.")
                           .arg(DeviceName(options.device)));
        return ended(ExitCode::NotAnswering);
    }
    const Identification now = session.DeviceIdentification();
    record.after = now.firmwareName;
    if (now.firmwareFileName.isEmpty()) {
        //: %1 is the firmware the device runs after the write.
        output.Result(QCoreApplication::translate("WriteCommand", "Running: %1").arg(now.firmwareName));
    } else {
        //: %1 is the firmware the device runs after the write, %2 the catalogue's file of it.
        output.Result(QCoreApplication::translate("WriteCommand", "Running: %1 (%2)")
                          .arg(now.firmwareName, now.firmwareFileName));
    }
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
                //: %1 is the --log file, %2 what went wrong.
                console.Message(
                    QCoreApplication::translate("WriteCommand", "Could not add this write to the log %1: %2.")
                        .arg(options.logFile, problem));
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
