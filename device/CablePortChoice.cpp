#include "device/CablePortChoice.h"

void CablePortChoice::Opened(const QString& comName) {
    if (comName != current) {
        unanswered = 0;
    }
    current = comName;
    movingOn = false;
}

bool CablePortChoice::Polled(std::uint8_t command, bool answered) {
    if (command != countedPoll) {
        countedPoll = command;
        unanswered = 0;
    }
    if (answered) {
        unanswered = 0;
        return false;
    }
    if (++unanswered < UnansweredPollsBeforeMovingOn) {
        return false;
    }
    unanswered = 0;
    return true;
}
