#include "cli/ExitCodes.h"

ExitCode ExitCodeOf(const UpdateResult& result) {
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

ExitCode ExitCodeOf(EndRequest request) {
    switch (request) {
    case EndRequest::Terminate:
        return ExitCode::Terminated;
    case EndRequest::HangUp:
        return ExitCode::HungUp;
    case EndRequest::Interrupt:
    case EndRequest::Close:
        break;
    }
    return ExitCode::Interrupted;
}
