#include "UpdateOutcome.h"

#include "UpdateMessages.h"

ExitCode OutcomeOf(const UpdateReport& report) {
    if (!report.message) {
        return report.completed ? ExitCode::Ok : ExitCode::Failure;
    }
    if (report.flashTouched) {
        return ExitCode::HalfWritten;
    }
    const QString& text = report.message->text;
    if (text == QString::fromLatin1(UpdateMessages::EscConnectionError.text) ||
        text == QString::fromLatin1(UpdateMessages::ProgramCardConnectionError.text)) {
        return ExitCode::NotAnswering;
    }
    // Error boxes are the refusals before the monitor stops; the plain boxes
    // before the flash is touched are handshake steps left unanswered.
    return report.message->kind == BoxKind::Error ? ExitCode::Refused : ExitCode::NotAnswering;
}
