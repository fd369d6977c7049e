#include "DeviceSession.h"

#include <thread>

DeviceSession::DeviceSession(PortSource& ports, QString exeDirectory)
    : monitor(state, catalogue, ports, [this] { Refreshed(); }) {
    state.exeDirectory = std::move(exeDirectory);
}

DeviceSession::~DeviceSession() { Close(); }

CatalogueOpenResult DeviceSession::OpenCatalogue() {
    const CatalogueOpenResult result = catalogue.OpenCatalogue(state.exeDirectory);
    if (result == CatalogueOpenResult::Opened) {
        catalogue.ReadCatalogueVersion(state.catalogueVersion);
    }
    return result;
}

DeviceSession::Found DeviceSession::Identify(DeviceMode mode, bool fixMode, std::chrono::milliseconds limit) {
    state.ResetLink(mode, fixMode ? 1 : 0);
    bool cableFound = false;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        monitor.RunCycle();
        const ConnectionState now = state.connectionState;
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
        return state.reidentifyPending == 0 && state.connectionState == ConnectionState::Device;
    };
    std::unique_lock hold(refreshLock);
    return refreshed.wait_for(hold, limit, identified);
}

void DeviceSession::Close() {
    monitor.Stop();
    catalogue.CloseCatalogue();
    state.ClosePort();
}

void DeviceSession::Refreshed() {
    {
        std::lock_guard hold(refreshLock);
    }
    refreshed.notify_all();
}
