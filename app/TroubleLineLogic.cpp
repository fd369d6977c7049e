#include "app/TroubleLineLogic.h"

void TroubleLineLogic::UpdateFailedAfterFlash(DeviceMode mode) {
    halfWritten = mode;
    Show();
}

void TroubleLineLogic::DeviceFound(DeviceMode mode) {
    if (mode == halfWritten) {
        halfWritten = DeviceMode::None;
    }
    cableSeenSince.reset();
    cableProblem = false;
    Show();
}

void TroubleLineLogic::CableLooked(bool seenButNotOpen, std::chrono::steady_clock::time_point now,
                               const QString& refusal) {
    cableRefusal = seenButNotOpen ? refusal : QString();
    if (!seenButNotOpen) {
        cableSeenSince.reset();
        cableProblem = false;
    } else {
        if (!cableSeenSince) {
            cableSeenSince = now;
        }
        cableProblem = now - *cableSeenSince >= CableProblemDelay;
    }
    Show();
}

void TroubleLineLogic::Show() {
    QString text;
    if (halfWritten == DeviceMode::Esc) {
        text = tr(HalfWrittenEsc);
    } else if (halfWritten == DeviceMode::ProgramCard) {
        text = tr(HalfWrittenProgramCard);
    } else if (cableProblem && cableRefusal.isEmpty()) {
        text = tr(CableProblem);
    } else if (cableProblem) {
        //: %1 is why the cable's port did not open (such as "COM3 is in use by another program"),
        //: %2 the sentence that points to Help > Cable diagnosis…
        text = tr("%1. %2").arg(cableRefusal, tr(DiagnosisPointer));
    }
    if (text != shown) {
        shown = text;
        view.ShowHint(shown);
    }
}
