#include "device/DevicePoll.h"

#include "device/DeviceCommands.h"

#include <algorithm>
#include <iterator>

std::optional<DevicePoll> PollFor(DeviceMode mode, bool fixMode) {
    using namespace DeviceCommands;
    switch (mode) {
    case DeviceMode::Esc:
        if (fixMode) {
            return DevicePoll{EscFixModePoll, {EscFixModePollReply}, EscPollTimeout};
        }
        return DevicePoll{EscPoll, {EscPollReply}, EscPollTimeout};
    case DeviceMode::ProgramCard:
        // Fix Mode is the ESC's: the card's poll stays the same.
        return DevicePoll{ProgramCardPoll,
                          {std::begin(ProgramCardPollReply), std::end(ProgramCardPollReply)},
                          ProgramCardPollTimeout};
    case DeviceMode::None:
        break;
    }
    return std::nullopt;
}

PollOutcome SendPoll(LinkState& state, const DevicePoll& poll) {
    const Exchange exchange =
        state.ExchangeCommand(poll.command, static_cast<std::uint8_t>(poll.correctReply.size()), poll.replyTimeout);
    if (exchange.result == ExchangeResult::LinkFailed) {
        return PollOutcome::LinkFailed;
    }
    const bool correct = exchange.result == ExchangeResult::Replied &&
                         std::equal(poll.correctReply.begin(), poll.correctReply.end(), exchange.reply.begin());
    return correct ? PollOutcome::Answered : PollOutcome::NotAnswered;
}
