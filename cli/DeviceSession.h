#pragma once

#include "ConnectionMonitor.h"
#include "LinkState.h"
#include "PortSurvey.h"
#include "ProductCatalogue.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>

class PortSource;

// The link, the catalogue and the connection monitor of one run of the
// command-line program: the same pieces the window owns, driven from the
// terminal instead of the Device menu.
class DeviceSession {
public:
    enum class Found {
        Identified,
        NoCable,
        NotAnswering,
        AnswersOnSeveral, // several cable ports, and the device answers on more than one
    };

    // How long a device may take to be found and identified, before and after
    // a write (a device restarts with its new firmware).
    static constexpr std::chrono::milliseconds IdentifyTimeLimit{3000};
    static constexpr std::chrono::milliseconds ReidentifyTimeLimit{10000};

    DeviceSession(PortSource& ports, QString exeDirectory);
    ~DeviceSession();
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    CatalogueOpenResult OpenCatalogue();

    // Chooses the device as the Device menu does, then runs the monitor's
    // cycles on this thread until the device is identified or the limit has
    // passed. With several link cable ports the device is first polled on
    // each (SurveyPorts), again until the limit while it answers on none, and
    // only the port where it answers is used from then on.
    Found Identify(DeviceMode mode, bool fixMode, std::chrono::milliseconds limit = IdentifyTimeLimit);
    // What each port did in the last survey; empty when there was none (one
    // cable port, or the port given with --port).
    const std::vector<PortReport>& Survey() const { return survey; }
    // After an update, whose end resumed the monitor on its thread: waits
    // until the monitor has identified the device again.
    bool AwaitReidentification(std::chrono::milliseconds limit = ReidentifyTimeLimit);
    // Stops the monitor, closes the catalogue and the port. Safe to call
    // more than once.
    void Close();

    LinkState& State() { return state; }
    ProductCatalogue& Catalogue() { return catalogue; }
    ConnectionMonitor& Monitor() { return monitor; }

private:
    void Refreshed();
    Found RunMonitorCycles(std::chrono::milliseconds limit);

    ChosenPortSource ports;
    std::vector<PortReport> survey;
    LinkState state;
    ProductCatalogue catalogue;
    ConnectionMonitor monitor;
    std::mutex refreshLock;
    std::condition_variable refreshed;
};
