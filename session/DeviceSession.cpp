/*
 * Ties one cable's link state, catalogue, connection monitor and update worker into the calls the
 * front ends make. The catalogue opens either on a helper thread started by BeginOpeningCatalogue
 * or on the caller's thread, and OpenCatalogue hands back whichever result applies. Identify stops
 * any monitor thread and runs the monitor's cycles on the calling thread. When more than one port
 * carries the cable's identifiers, it first surveys them, and the port it picks narrows ports for
 * every later cycle. Refreshed is the monitor's callback: it calls onRefresh and wakes
 * AwaitReidentification.
 */
#include "session/DeviceSession.h"

#include "session/FirmwareOffer.h"

#include <QCoreApplication>

#include <algorithm>
#include <system_error>
#include <thread>

// Opened falls out of the switch to the empty text, so a caller can test isEmpty() instead of
// comparing results; a value outside the enum also gets empty text.
QString CatalogueOpenErrorText(CatalogueOpenResult result) {
    switch (result) {
    case CatalogueOpenResult::Opened:
        break;
    case CatalogueOpenResult::FileMissing:
        return QCoreApplication::translate("DeviceSession", "The database is lost, please reinstall the program!");
    case CatalogueOpenResult::OpenFailed:
        return QCoreApplication::translate("DeviceSession", "Failed to open the database!");
    }
    return {};
}

// The monitor reports through Refreshed, and worker gets this->programFolder, the member, because
// the parameter of the same name has already been moved from by the time worker is built.
DeviceSession::DeviceSession(PortSource& allPorts, QString programFolder, std::function<void()> onRefresh,
                             std::chrono::milliseconds completionPause)
    : programFolder(std::move(programFolder)), onRefresh(std::move(onRefresh)), completionPause(completionPause),
      ports(allPorts), monitor(state, catalogue, ports, [this] { Refreshed(); }),
      worker(state, monitor, this->programFolder, completionPause) {}

DeviceSession::~DeviceSession() { Close(); }

void DeviceSession::BeginOpeningCatalogue() {
    // A second call does nothing while an opening is pending or its result is untaken; the future
    // stays valid until OpenCatalogue or Close takes it.
    if (catalogueOpening.valid()) {
        return;
    }
    try {
        // With launch::async, std::async throws system_error when no thread can be started;
        // catalogueOpening then stays invalid and OpenCatalogue opens synchronously.
        catalogueOpening = std::async(std::launch::async, [this] { return OpenCatalogueNow(); });
    } catch (const std::system_error&) {
        // No thread to be had: OpenCatalogue opens it on its caller's.
    }
}

CatalogueOpenResult DeviceSession::OpenCatalogue() {
    // get() leaves the future invalid, so a second OpenCatalogue call opens the catalogue again on
    // this thread.
    return catalogueOpening.valid() ? catalogueOpening.get() : OpenCatalogueNow();
}

CatalogueOpenResult DeviceSession::OpenCatalogueNow() {
    const CatalogueOpenResult result = catalogue.OpenCatalogue(programFolder);
    if (result == CatalogueOpenResult::Opened) {
        // The version is read only on success; on failure catalogueVersion keeps what it held.
        catalogue.ReadCatalogueVersion(catalogueVersion);
    }
    return result;
}

DeviceSession::Found DeviceSession::Identify(DeviceMode mode, bool fixMode, std::chrono::milliseconds limit,
                                             const StopCheck& stopped) {
    // The cycles run on this thread from here: never on two at once.
    monitor.Stop();
    state.ResetLink(mode, fixMode ? 1 : 0);
    // Cleared here so that with fewer than two cables Survey() reports nothing rather than the
    // previous call's ports.
    survey.clear();
    const std::vector<SSerInfo> cables = CableEntries(ports);
    // Zero cables also go straight to the cycles, which at the limit end in NoCable or NoEcho.
    if (cables.size() < 2) {
        return RunMonitorCycles(limit, stopped);
    }

    // Several ports carry the cable's USB identifiers: the device is looked
    // for on each, with nothing but its poll, before anything else is sent.
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        survey = SurveyPorts(ports, cables, mode, fixMode, monitor.NoEcho());
        const QStringList answering = AnsweringPorts(survey);
        // Two or more answering ports leave the choice to the caller and choose nothing. Exactly
        // one narrows ports to it, and the cycles then get the full limit again rather than what
        // the survey left.
        if (answering.size() > 1) {
            return Found::AnswersOnSeveral;
        }
        if (answering.size() == 1) {
            ports.Choose(answering.front());
            return RunMonitorCycles(limit, stopped);
        }
        // At the limit or on stop the verdict comes from the last survey only. Any Silent port
        // means NotAnswering, else any NoEcho port means NoEcho; ports that only failed to open
        // give NoCable.
        if (std::chrono::steady_clock::now() >= end || (stopped && stopped())) {
            const auto outcomeIs = [this](PortReport::Outcome outcome) {
                return std::any_of(survey.begin(), survey.end(),
                                   [outcome](const PortReport& report) { return report.outcome == outcome; });
            };
            if (outcomeIs(PortReport::Outcome::Silent)) {
                return Found::NotAnswering;
            }
            return outcomeIs(PortReport::Outcome::NoEcho) ? Found::NoEcho : Found::NoCable;
        }
        std::this_thread::sleep_for(ConnectionMonitor::PollInterval);
    }
}

DeviceSession::Found DeviceSession::RunMonitorCycles(std::chrono::milliseconds limit, const StopCheck& stopped) {
    bool cableFound = false;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        monitor.RunCycle();
        const ConnectionState now = state.connectionState;
        // cableFound latches: once a cycle got past NoLink, a later drop back to NoLink still ends
        // in NotAnswering, not NoCable.
        cableFound = cableFound || now != ConnectionState::NoLink;
        if (now == ConnectionState::Device) {
            return Found::Identified;
        }
        if (std::chrono::steady_clock::now() >= end || (stopped && stopped())) {
            // Ports without echo take precedence over the cable and no-cable verdicts.
            if (monitor.OnlyPortsWithoutEcho()) {
                return Found::NoEcho;
            }
            return cableFound ? Found::NotAnswering : Found::NoCable;
        }
        std::this_thread::sleep_for(ConnectionMonitor::PollInterval);
    }
}

bool DeviceSession::AwaitDeviceGone(const StopCheck& stopped) {
    monitor.Stop();
    for (;;) {
        // The state is checked before the first cycle, so a device already not identified returns
        // true at once; stopped is asked only after that check.
        if (state.connectionState != ConnectionState::Device) {
            return true;
        }
        if (stopped && stopped()) {
            return false;
        }
        std::this_thread::sleep_for(ConnectionMonitor::PollInterval);
        monitor.RunCycle();
    }
}

std::optional<SSerInfo> DeviceSession::CablePort() {
    const std::vector<SSerInfo> cables = CableEntries(ports);
    // ports is the narrowed source, so after a survey's choice this holds only the chosen port, if
    // it is still present.
    if (cables.empty()) {
        return std::nullopt;
    }
    return cables.front();
}

bool DeviceSession::AwaitReidentification(std::chrono::milliseconds limit) {
    const auto identified = [this] {
        // Both must hold. wait_for checks this under refreshLock at entry and after each notify
        // from Refreshed; false means the limit passed first.
        return state.reidentifyPending == 0 && state.connectionState == ConnectionState::Device;
    };
    std::unique_lock hold(refreshLock);
    return refreshed.wait_for(hold, limit, identified);
}

FirmwareOffer DeviceSession::Offer(const QString& chosenModel) {
    return OfferFor(state.deviceMode, state.ReadIdentification(), catalogue, chosenModel);
}

FirmwareOffer DeviceSession::EscModelOffer(const QString& model) {
    return OfferFor(DeviceMode::Esc, state.ReadIdentification(), catalogue, model);
}

std::optional<DeviceSession::Question> DeviceSession::WriteQuestion() const {
    // Only an ESC whose two models disagree yields a question; the texts are translated from the
    // FirmwareOffer context they were marked in.
    if (state.deviceMode != DeviceMode::Esc || !ModelsDisagree(state.ReadIdentification())) {
        return std::nullopt;
    }
    return Question{QCoreApplication::translate("FirmwareOffer", ModelMismatchQuestion),
                    QCoreApplication::translate("FirmwareOffer", ModelMismatchCaption)};
}

UpdateResult DeviceSession::RunUpdate(UpdateView& view, const QString& firmware) {
    return UpdateWorker::RunUpdate(state, monitor, view, firmware, programFolder, completionPause);
}

void DeviceSession::Close() {
    // The worker first: it resumes the monitor when it ends, so stopping the
    // monitor before it would leave a new monitor running.
    worker.WaitUntilEnded();
    monitor.Stop();
    // An opening begun and never taken ends before the catalogue closes.
    if (catalogueOpening.valid()) {
        // The result is dropped, and get() leaves the future invalid, so a second Close skips this
        // wait.
        catalogueOpening.get();
    }
    catalogue.CloseCatalogue();
    state.ClosePort();
}

DeviceSnapshot DeviceSession::Snapshot() const {
    DeviceSnapshot snapshot;
    snapshot.mode = state.deviceMode;
    snapshot.connection = state.connectionState;
    snapshot.found = state.ReadIdentification();
    return snapshot;
}

void DeviceSession::Refreshed() {
    if (onRefresh) {
        onRefresh();
    }
    {
        // The empty locked scope puts the notify after any waiter's predicate check. A waiter
        // holding refreshLock has either checked and is waiting, or will see the new state, so the
        // wake-up is not lost.
        std::lock_guard hold(refreshLock);
    }
    refreshed.notify_all();
}
