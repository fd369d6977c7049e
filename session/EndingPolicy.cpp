/*
 * Decides, under one mutex, what a request to end the program does. It goes by counts of updates
 * and of flash transfers in progress, and by the first request that stopped writes. Updates report
 * BeginUpdate, EnterTransfer, LeaveTransfer and UpdateDone in that order. Request reads the counts
 * and may record the stop that later makes EnterTransfer refuse.
 */
#include "session/EndingPolicy.h"

// Interrupt and any unlisted value map to Interrupt.
EndRequest EndRequestOf(StopRequest request) {
    switch (request) {
    case StopRequest::Terminate:
        return EndRequest::Terminate;
    case StopRequest::HangUp:
        return EndRequest::HangUp;
    case StopRequest::Interrupt:
        break;
    }
    return EndRequest::Interrupt;
}

EndingPolicy::EndingPolicy(Devices devices, std::function<Clock::time_point()> now)
    : devices(devices), now(std::move(now)) {}

void EndingPolicy::BeginUpdate() {
    std::lock_guard guard(lock);
    ++updates;
}

bool EndingPolicy::EnterTransfer() {
    std::lock_guard guard(lock);
    if (stopped) {
        return false;
    }
    ++transfers;
    // touchedNotDone stays set past LeaveTransfer until UpdateDone, so a one-device request
    // between the two is put off, not honoured at once.
    touchedNotDone = true;
    somethingWritten = true;
    return true;
}

void EndingPolicy::LeaveTransfer() {
    std::lock_guard guard(lock);
    // The count is floored at zero, so an unmatched call cannot make it negative.
    if (transfers > 0) {
        --transfers;
    }
}

void EndingPolicy::UpdateDone() {
    std::lock_guard guard(lock);
    if (updates > 0) {
        --updates;
    }
    if (devices == Devices::One) {
        touchedNotDone = false;
    }
}

EndVerdict EndingPolicy::Request(EndRequest request) {
    std::lock_guard guard(lock);
    const bool pressed = request == EndRequest::Interrupt;
    EndVerdict verdict;
    // A forced end needs an earlier Interrupt that was put off. With a first press at t and
    // writing still under way, a press at t+2 s gives EndHalfWritten; one at t+4 s falls through
    // to AfterWrites and restarts the window.
    if (pressed && stopped && transfers > 0 && firstPress && now() - *firstPress <= SecondPressWindow) {
        verdict.action = EndVerdict::Action::EndHalfWritten;
        return verdict;
    }
    if (devices == Devices::One && transfers == 0 && !touchedNotDone) {
        // Set before the program ends, so that an update between two steps
        // finds it and leaves the flash alone.
        if (!stopped) {
            stopped = request;
        }
        verdict.action = EndVerdict::Action::EndNow;
        verdict.somethingWritten = somethingWritten;
        return verdict;
    }
    if (request == EndRequest::Close) {
        verdict.action = EndVerdict::Action::Refused;
        return verdict;
    }
    verdict.action = EndVerdict::Action::AfterWrites;
    verdict.transfersUnderWay = transfers > 0;
    verdict.pressAgainEnds = pressed && transfers > 0;
    // alreadyAsked is read before stopped is set below, so it reports an earlier request; only the
    // first request is kept.
    verdict.alreadyAsked = stopped.has_value();
    if (pressed) {
        firstPress = now();
    }
    if (!stopped) {
        stopped = request;
    }
    return verdict;
}

std::optional<EndRequest> EndingPolicy::Stopped() const {
    std::lock_guard guard(lock);
    return stopped;
}

bool EndingPolicy::MayChangeDevice() const {
    std::lock_guard guard(lock);
    return updates == 0;
}
