/*
 * Passes the update's view calls to the terminal: status texts and byte counts go to the progress
 * display, and boxes become plain messages. The step that changes the flash is allowed only by the
 * transfer guard.
 */
#include "cli/TerminalUpdateView.h"

#include "cli/CableOutput.h"
#include "cli/ProgressDisplay.h"
#include "cli/TransferGuard.h"

TerminalUpdateView::TerminalUpdateView(CableOutput& output, ProgressDisplay& progress, TransferGuard& guard)
    : output(output), progress(progress), guard(guard) {}

void TerminalUpdateView::SetStatusText(const QString& text) { progress.StatusText(text); }

void TerminalUpdateView::ShowCompletion(const QString& text) { progress.CompletionText(text); }

void TerminalUpdateView::ShowMessage(const QString& text, BoxKind, BoxCaption) { output.Message(text); }

bool TerminalUpdateView::FlashAboutToChange() {
    // Once a request has stopped the writes, the step is not taken.
    entered = guard.EnterTransfer();
    // The answer is kept so that EndTransfer leaves the guard only for a transfer it let in.
    return entered;
}

void TerminalUpdateView::EndTransfer() {
    if (entered) {
        entered = false;
        guard.LeaveTransfer();
    }
}

void TerminalUpdateView::BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) {
    progress.BytesAcknowledged(sentBytes, totalBytes);
}
