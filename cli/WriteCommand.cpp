#include "cli/Commands.h"
#include "cli/Console.h"
#include "session/DeviceSession.h"
#include "session/FirmwareOffer.h"
#include "cli/ProgressDisplay.h"
#include "cli/TerminalUpdateView.h"
#include "cli/TransferGuard.h"
#include "cli/UpdateOutcome.h"
#include "update/UpdateWorker.h"

#include <memory>

namespace {

QString ProtocolDescription(UpdateProtocol protocol) {
    switch (protocol) {
    case UpdateProtocol::ProgramCard:
        return QStringLiteral("the Program Card protocol");
    case UpdateProtocol::EscRecords:
        return QStringLiteral("the colon-record protocol");
    case UpdateProtocol::EscBlocks:
        return QStringLiteral("the 24-byte block protocol");
    case UpdateProtocol::None:
        break;
    }
    return {};
}

// The window's question before an ESC whose two models differ is written. On
// a terminal the user answers it; a script answers it with --yes.
bool ConfirmedDespiteMismatch(const QString& question, const CliOptions& options, ConsoleOutput& output,
                              const TerminalSetting& terminal) {
    if (options.yes) {
        output.Message(question + QStringLiteral(" Yes (--yes)."));
        return true;
    }
    if (!terminal.inputIsTerminal) {
        output.Message(question);
        output.Message(QStringLiteral("Not written: standard input is no terminal to answer on; give --yes to "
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

ExitCode RunWrite(const CliOptions& options, DeviceSession& session, ConsoleOutput& output, TransferGuard& guard,
                  const TerminalSetting& terminal) {
    if (const std::optional<ExitCode> failed = OpenAndIdentify(options, session, output)) {
        return *failed;
    }
    const Identification found = session.State().ReadIdentification();

    // The lists the window would offer, and the entry the user picks in them.
    if (!options.model.isEmpty() && !session.Catalogue().ListEscModels().contains(options.model)) {
        output.Message(QStringLiteral("The catalogue lists no ESC model \"%1\"; its models: %2.")
                           .arg(options.model, session.Catalogue().ListEscModels().join(QStringLiteral(", "))));
        return ExitCode::Usage;
    }
    const FirmwareOffer offer = session.Offer(options.model);
    if (options.device == DeviceMode::Esc && offer.model.isEmpty()) {
        output.Message(QStringLiteral("The catalogue lists no model for this ESC: name one with --model."));
        return ExitCode::Usage;
    }
    const int index = offer.IndexOf(options.firmware);
    if (index < 0) {
        output.Message(QStringLiteral("The catalogue offers no firmware \"%1\" for %2; it offers: %3.")
                           .arg(options.firmware,
                                offer.model.isEmpty() ? QStringLiteral("the Program Card") : offer.model,
                                offer.files.isEmpty() ? QStringLiteral("none") : offer.files.join(QStringLiteral(", "))));
        return ExitCode::Usage;
    }

    if (const std::optional<DeviceSession::Question> question = session.WriteQuestion();
        question && !ConfirmedDespiteMismatch(question->text, options, output, terminal)) {
        return ExitCode::Refused;
    }

    const UpdateProtocol protocol = ChooseUpdateProtocol(options.device, found.updateType);
    output.Message(QStringLiteral("Writing %1 into the %2 by %3.")
                       .arg(options.firmware, DeviceName(options.device), ProtocolDescription(protocol)));

    std::unique_ptr<ProgressDisplay> progress;
    if (terminal.progressOnTerminal) {
        progress = std::make_unique<ProgressBar>(output, terminal.columns, terminal.cursorMovesWork);
    } else {
        progress = std::make_unique<PercentLines>(output);
    }
    TerminalUpdateView view(output, *progress, guard, ListSelection{index, options.firmware});
    const ExitCode outcome = OutcomeOf(session.RunUpdate(view));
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
    // The outcome told, a request to end that came during the transfer ends
    // the program here.
    guard.LeaveTransfer();
    if (outcome != ExitCode::Ok) {
        return outcome;
    }

    if (!session.AwaitReidentification()) {
        output.Message(QStringLiteral("The %1 did not answer after the write.").arg(DeviceName(options.device)));
        return ExitCode::NotAnswering;
    }
    const Identification now = session.State().ReadIdentification();
    output.Result(QStringLiteral("Running: %1%2")
                      .arg(now.firmwareName,
                           now.firmwareFileName.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(now.firmwareFileName)));
    return ExitCode::Ok;
}
