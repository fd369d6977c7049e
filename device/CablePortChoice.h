#pragma once

#include "link/LinkDiscovery.h"

#include <QString>

#include <cstdint>

// Which of several link cables the monitor uses. The bridge chip of the cable
// is a common one: other gadgets, and a second cable with nothing behind it,
// carry the same USB identifiers. The monitor stays on the cable where the
// chosen device answers; where it does not answer UnansweredPollsBeforeMovingOn
// polls in a row, the next cable is tried. Used by the monitor's thread only.
class CablePortChoice {
public:
    // Three: a device that is there answers every poll, so three misses in a
    // row are no single lost byte, stray byte or busy moment of a device; yet
    // a wrong cable costs only three polls (about 0.75 s on a silent cable,
    // 2.7 s on a line without echo, where each poll waits 500 ms for the
    // echo and the port is found again before the next) before the next
    // cable is tried.
    static constexpr int UnansweredPollsBeforeMovingOn = 3;

    // Where the next discovery begins its search.
    LinkDiscovery::SearchStart NextSearch() const { return {current, movingOn}; }
    // Discovery opened this port. Back on the same port the count goes on:
    // a line without echo is closed and opened again every other cycle.
    void Opened(const QString& comName);
    // The outcome of one poll with this command. True when the device has
    // now missed UnansweredPollsBeforeMovingOn polls in a row: time to look
    // for another cable. The count then starts afresh. A new poll command
    // (another device chosen, Fix Mode toggled) starts it afresh too.
    bool Polled(std::uint8_t command, bool answered);
    // The next discovery begins after the current port.
    void MoveOn() { movingOn = true; }
    // The port discovery opened last; empty before the first.
    const QString& Current() const { return current; }

private:
    QString current;
    bool movingOn = false;
    int unanswered = 0;
    std::uint8_t countedPoll = 0;
};
