#include "device/ConnectionMonitor.h"

#include "device/DeviceIdentifier.h"
#include "device/LinkState.h"

#include <algorithm>
#include <system_error>

ConnectionMonitor::ConnectionMonitor(LinkState& state, ProductCatalogue& catalogue, PortSource& ports,
                                     std::function<void()> refreshDeviceDisplay, ThreadStarter startThread)
    : state(state), catalogue(catalogue), ports(ports), refreshDeviceDisplay(std::move(refreshDeviceDisplay)),
      startThread(std::move(startThread)), portWatch(ports.WatchChanges()) {
    if (!portWatch) {
        portWatch = MakeSleepingWatch();
    }
}

ConnectionMonitor::~ConnectionMonitor() { Stop(); }

bool ConnectionMonitor::Start() {
    std::lock_guard lock(threadLock);
    if (monitorThread.joinable()) {
        return true;
    }
    monitorRunning = 1;
    // A wake meant for the last thread must not cut the new one's first pause short.
    portWatch->ForgetWake();
    try {
        monitorThread = startThread([this] { Loop(); });
    } catch (const std::system_error&) {
        // Thrown out of here it would end the whole program, and with it the
        // writes on every other cable; the caller tells the user instead.
        monitorRunning = 0;
        return false;
    }
    return true;
}

void ConnectionMonitor::Stop() {
    std::lock_guard lock(threadLock);
    if (!monitorThread.joinable()) {
        return;
    }
    monitorRunning = 0;
    // Set before the wake, which a pause not yet begun keeps for itself.
    portWatch->Wake();
    monitorThread.join();
}

bool ConnectionMonitor::Resume() {
    state.reidentifyPending = 1;
    return Start();
}

void ConnectionMonitor::DeviceChosen() { portWatch->Wake(); }

bool ConnectionMonitor::HasThread() const {
    std::lock_guard lock(threadLock);
    return monitorThread.joinable();
}

void ConnectionMonitor::Loop() {
    while (monitorRunning) {
        RunCycle();
        Pause();
    }
}

// Searching, a cycle finds nothing new unless a device node has come or
// changed, so with a source that says so the monitor sleeps longer and looks
// as soon as it hears of one. With a port open the rhythm of the polls stays
// as it is, whatever happens to the nodes.
void ConnectionMonitor::Pause() {
    if (state.deviceMode == DeviceMode::None) {
        portWatch->Wait(IdlePause, false);
        return;
    }
    const bool searching = state.connectionState == ConnectionState::NoLink;
    if (!searching) {
        portWatch->Wait(PollInterval, false);
        return;
    }
    const bool longPause = portWatch->SeesChanges() && shortPausesLeft == 0;
    if (shortPausesLeft > 0) {
        --shortPausesLeft;
    }
    if (portWatch->Wait(longPause ? SearchPause : PollInterval, true) == PortChangeWatch::WaitEnd::Changed) {
        shortPausesLeft = PausesShortAfterChange;
    }
}

void ConnectionMonitor::RunCycle() {
    switch (state.deviceMode.load()) {
    case DeviceMode::Esc:
        KeepAliveTick();
        break;
    case DeviceMode::ProgramCard:
        ProgramCardTick();
        break;
    case DeviceMode::None:
        break;
    }
}

void ConnectionMonitor::KeepAliveTick() {
    PollCycle(*PollFor(DeviceMode::Esc, state.fixMode != 0));
}

void ConnectionMonitor::ProgramCardTick() {
    PollCycle(*PollFor(DeviceMode::ProgramCard, state.fixMode != 0));
}

void ConnectionMonitor::PollCycle(const DevicePoll& poll) {
    // Every decision of this cycle is taken against the state it started
    // from: a Device menu command may reset the link at any point, and the
    // old device's answer must not count for the new one.
    const ConnectionState before = state.connectionState;
    if (before == ConnectionState::NoLink) {
        // Only state 2 shows on screen, so finding the cable needs no refresh.
        if (const std::optional<QString> opened = state.DiscoverLinkFrom(ports, portChoice.NextSearch(), &noEcho)) {
            portChoice.Opened(*opened);
        }
        return;
    }

    const PollOutcome outcome = SendPoll(state, poll);
    // A link cable echoes every poll, with or without a device behind it.
    noEcho.Probed(portChoice.Current(), outcome != PollOutcome::LinkFailed);
    if (outcome == PollOutcome::LinkFailed) {
        state.ResetLink();
        RefreshDisplay();
        // The port is closed already; the next discovery begins after it,
        // and with one cable comes round to it again.
        if (portChoice.Polled(poll.command, false)) {
            portChoice.MoveOn();
        }
        return;
    }

    const bool correct = outcome == PollOutcome::Answered;
    const bool missedEnough = portChoice.Polled(poll.command, correct);
    if (correct) {
        if (before != ConnectionState::Device || state.reidentifyPending) {
            if (IdentifyDevice(state, catalogue)) {
                // State 2 only from where this cycle started: after a reset
                // the device must be found and identified anew.
                ConnectionState expected = before;
                if (state.connectionState.compare_exchange_strong(expected, ConnectionState::Device)) {
                    state.reidentifyPending = 0;
                    RefreshDisplay();
                }
            }
        }
        return;
    }

    // Missing or wrong answer: an identified device falls back to state 1.
    ConnectionState identified = ConnectionState::Device;
    if (before == ConnectionState::Device &&
        state.connectionState.compare_exchange_strong(identified, ConnectionState::Link)) {
        RefreshDisplay();
    }
    if (missedEnough) {
        MoveOnIfAnotherCable();
    }
}

void ConnectionMonitor::MoveOnIfAnotherCable() {
    // Listed afresh: a cable plugged in since the port was opened counts too.
    std::vector<SSerInfo> present;
    ports.EnumeratePorts(present);
    const QStringList cables = LinkDiscovery::CablePorts(ports, present);
    // The open port is the one this monitor's discovery opened last; opened
    // by someone else, it may be any of them.
    const QString& open = portChoice.Current();
    const auto others = std::count_if(cables.begin(), cables.end(), [this, &open](const QString& cable) {
        return cable != open && !noEcho.LeftAlone(cable);
    });
    const bool another = open.isEmpty() ? others > 1 : others > 0;
    if (!another) {
        return;
    }
    // From state 1 to 0, which looks the same on screen: no refresh.
    state.ResetLink();
    portChoice.MoveOn();
}

bool ConnectionMonitor::OnlyPortsWithoutEcho() {
    std::vector<SSerInfo> present;
    ports.EnumeratePorts(present);
    const QStringList cables = LinkDiscovery::CablePorts(ports, present);
    return !cables.isEmpty() &&
           std::all_of(cables.begin(), cables.end(), [this](const QString& cable) { return noEcho.WithoutEcho(cable); });
}

void ConnectionMonitor::RefreshDisplay() {
    if (refreshDeviceDisplay) {
        refreshDeviceDisplay();
    }
}
