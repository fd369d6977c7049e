/*
 * Drives one cable's session. It opens the catalogue and reads its version, then identifies a
 * device by running monitor cycles until the shared state reports a device or the time limit
 * passes. When several ports carry the cable, each one is surveyed first and the only one that
 * answers is chosen. After each refresh the monitor calls Refreshed, which wakes
 * AwaitReidentification on its condition variable.
 */
#include "DeviceSession.h"

#include <algorithm>
#include <thread>

DeviceSession::DeviceSession(PortSource& allPorts, QString exeDirectory)
    : ports(allPorts), monitor(state, catalogue, ports, [this] { Refreshed(); }) {
    state.exeDirectory = std::move(exeDirectory);
}

DeviceSession::~DeviceSession() { Close(); }

CatalogueOpenResult DeviceSession::OpenCatalogue() {
    const CatalogueOpenResult result = catalogue.OpenCatalogue(state.exeDirectory);
    // The version is read only from a catalogue that opened.
    if (result == CatalogueOpenResult::Opened) {
        catalogue.ReadCatalogueVersion(state.catalogueVersion);
    }
    return result;
}

DeviceSession::Found DeviceSession::Identify(DeviceMode mode, bool fixMode, std::chrono::milliseconds limit) {
    state.ResetLink(mode, fixMode ? 1 : 0);
    // The survey is cleared so that a run with one cable leaves no report from an earlier run.
    survey.clear();
    const std::vector<SSerInfo> cables = CableEntries(ports);
    // With no cable entry or just one, the monitor's own cycles find the port without a survey.
    if (cables.size() < 2) {
        return RunMonitorCycles(limit);
    }

    // Several ports carry the cable's USB identifiers: the device is looked
    // for on each, with nothing but its poll, before anything else is sent.
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        survey = SurveyPorts(cables, mode, fixMode);
        const QStringList answering = AnsweringPorts(survey);
        // When two ports answer, neither is chosen and the caller is told.
        if (answering.size() > 1) {
            return Found::AnswersOnSeveral;
        }
        if (answering.size() == 1) {
            ports.Choose(answering.front());
            return RunMonitorCycles(limit);
        }
        if (std::chrono::steady_clock::now() >= end) {
            // NoCable only when every surveyed port failed to open; one port that opened but
            // stayed silent gives NotAnswering.
            const bool anyOpened = std::any_of(survey.begin(), survey.end(), [](const PortReport& report) {
                return report.outcome != PortReport::Outcome::DoesNotOpen;
            });
            return anyOpened ? Found::NotAnswering : Found::NoCable;
        }
        std::this_thread::sleep_for(ConnectionMonitor::PollInterval);
    }
}

DeviceSession::Found DeviceSession::RunMonitorCycles(std::chrono::milliseconds limit) {
    bool cableFound = false;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        monitor.RunCycle();
        const ConnectionState now = state.connectionState;
        // Once any cycle has seen a link, cableFound stays true, so a cable that drops before the
        // limit still gives NotAnswering.
        cableFound = cableFound || now != ConnectionState::NoLink;
        if (now == ConnectionState::Device) {
            return Found::Identified;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return cableFound ? Found::NotAnswering : Found::NoCable;
        }
        std::this_thread::sleep_for(ConnectionMonitor::PollInterval);
    }
}

bool DeviceSession::AwaitReidentification(std::chrono::milliseconds limit) {
    const auto identified = [this] {
        // wait_for checks this under the lock before each wait and after each wake. It returns
        // false when the limit passes with the predicate still false.
        return state.reidentifyPending == 0 && state.connectionState == ConnectionState::Device;
    };
    std::unique_lock hold(refreshLock);
    return refreshed.wait_for(hold, limit, identified);
}

void DeviceSession::Close() {
    // The monitor is stopped before the catalogue and port it uses are closed.
    monitor.Stop();
    catalogue.CloseCatalogue();
    state.ClosePort();
}

void DeviceSession::Refreshed() {
    {
        // Taking and releasing the lock before notifying means a waiter that has checked the
        // predicate but not yet started waiting cannot miss this wake-up.
        std::lock_guard hold(refreshLock);
    }
    refreshed.notify_all();
}
