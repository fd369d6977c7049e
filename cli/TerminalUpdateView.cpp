#include "TerminalUpdateView.h"

#include "Console.h"
#include "ProgressDisplay.h"
#include "TransferGuard.h"
#include "UpdateMessages.h"

TerminalUpdateView::TerminalUpdateView(ConsoleOutput& output, ProgressDisplay& progress, TransferGuard& guard,
                                       ListSelection chosen)
    : output(output), progress(progress), guard(guard), chosen(std::move(chosen)) {}

ListSelection TerminalUpdateView::SelectedFirmware(FirmwareList) { return chosen; }

void TerminalUpdateView::SetStatusText(const QString& text) {
    if (text == QString::fromLatin1(UpdateMessages::EscComplete) ||
        text == QString::fromLatin1(UpdateMessages::ProgramCardComplete)) {
        std::lock_guard hold(lock);
        report.completed = true;
    }
    progress.StatusText(text);
}

void TerminalUpdateView::ShowMessage(const QString& text, BoxKind kind, BoxCaption) {
    {
        std::lock_guard hold(lock);
        report.message = UpdateReport::Shown{text, kind};
    }
    output.Message(text);
}

bool TerminalUpdateView::FlashAboutToChange() {
    {
        std::lock_guard hold(lock);
        report.flashTouched = true;
    }
    // A signal that ends the program ends it in here, before the step.
    guard.EnterTransfer();
    return true;
}

void TerminalUpdateView::BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) {
    progress.BytesAcknowledged(sentBytes, totalBytes);
}

UpdateReport TerminalUpdateView::Report() const {
    std::lock_guard hold(lock);
    return report;
}
