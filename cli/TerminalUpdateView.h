#pragma once

#include "update/UpdateView.h"

class CableOutput;
class ProgressDisplay;
class TransferGuard;

// The update's view on a terminal: progress goes to a progress display, the boxes become
// messages on standard error (labelled with the cable among several), and the
// Ctrl-C guard learns when the flash is about to change.
class TerminalUpdateView : public UpdateView {
public:
    TerminalUpdateView(CableOutput& output, ProgressDisplay& progress, TransferGuard& guard);

    void SetStatusText(const QString& text) override;
    void ShowCompletion(const QString& text) override;
    void ShowMessage(const QString& text, BoxKind kind, BoxCaption caption) override;
    bool FlashAboutToChange() override;
    void BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) override;

    // Once the update has ended and its outcome is told: the guard learns that
    // this update's transfer, if it began one, is over.
    void EndTransfer();

private:
    CableOutput& output;
    ProgressDisplay& progress;
    TransferGuard& guard;
    bool entered = false;
};
