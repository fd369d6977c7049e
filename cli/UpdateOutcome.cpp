#include "cli/UpdateOutcome.h"

ExitCode OutcomeOf(const UpdateResult& result) {
    switch (result.outcome) {
    case UpdateOutcome::Completed:
        return ExitCode::Ok;
    case UpdateOutcome::Refused:
        return ExitCode::Refused;
    case UpdateOutcome::NotAnswering:
        return ExitCode::NotAnswering;
    case UpdateOutcome::FailedAfterFlash:
        return ExitCode::HalfWritten;
    case UpdateOutcome::Abandoned:
        break;
    }
    return ExitCode::Failure;
}
