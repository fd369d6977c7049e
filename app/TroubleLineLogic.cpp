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
        text = QString::fromUtf8(HalfWrittenEsc);
    } else if (halfWritten == DeviceMode::ProgramCard) {
        text = QString::fromUtf8(HalfWrittenProgramCard);
    } else if (cableProblem) {
        text = cableRefusal.isEmpty() ? QString::fromUtf8(CableProblem)
                                      : cableRefusal + QStringLiteral(". ") + QString::fromUtf8(DiagnosisPointer);
    }
    if (text != shown) {
        shown = text;
        view.ShowHint(shown);
    }
}
