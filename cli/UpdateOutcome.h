#pragma once

#include "cli/ExitCodes.h"
#include "update/UpdateResult.h"

// The exit status of a write's update: a failure once the flash was touched
// always means a new write is needed; before that, a device that is not
// connected or leaves the handshake unanswered does not answer, and every
// other refusal is one of the file.
ExitCode OutcomeOf(const UpdateResult& result);
