#include "app/StopSignals.h"

// This system ends a program by other means (the session's end reaches the
// window as a close); there is nothing to watch.
StopSignals::StopSignals() = default;

StopSignals::~StopSignals() = default;

void StopSignals::Consume() {}
