#include "cli/TerminalUpdateView.h"

#include "cli/Console.h"
#include "cli/ProgressDisplay.h"
#include "cli/TransferGuard.h"

TerminalUpdateView::TerminalUpdateView(ConsoleOutput& output, ProgressDisplay& progress, TransferGuard& guard,
                                       ListSelection chosen)
    : output(output), progress(progress), guard(guard), chosen(std::move(chosen)) {}

ListSelection TerminalUpdateView::SelectedFirmware(FirmwareList) { return chosen; }

void TerminalUpdateView::SetStatusText(const QString& text) { progress.StatusText(text); }

void TerminalUpdateView::ShowCompletion(const QString& text) { progress.CompletionText(text); }

void TerminalUpdateView::ShowMessage(const QString& text, BoxKind, BoxCaption) { output.Message(text); }

bool TerminalUpdateView::FlashAboutToChange() {
    // A signal that ends the program ends it in here, before the step.
    guard.EnterTransfer();
    return true;
}

void TerminalUpdateView::BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) {
    progress.BytesAcknowledged(sentBytes, totalBytes);
}
