#pragma once

#include "device/LinkState.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// The poll of one device mode: the command byte, the reply by which the
// device answers, and the time limit of that reply.
struct DevicePoll {
    std::uint8_t command;
    std::vector<std::uint8_t> correctReply;
    std::chrono::milliseconds replyTimeout;
};

// The Program Card's poll, the ESC's, or the ESC's in Fix Mode; nothing with
// no device chosen.
std::optional<DevicePoll> PollFor(DeviceMode mode, bool fixMode);

enum class PollOutcome {
    Answered,    // the correct reply, complete and in time
    NotAnswered, // the echo came back, the reply was missing, late, short or wrong
    LinkFailed,  // purge, write or echo failed
};

// One poll on the open port: nothing but the command byte is sent.
PollOutcome SendPoll(LinkState& state, const DevicePoll& poll);
