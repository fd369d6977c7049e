#pragma once

#include "device/ConnectionMonitor.h"
#include "session/FirmwareOffer.h"
#include "device/LinkState.h"
#include "session/PortSurvey.h"
#include "catalogue/ProductCatalogue.h"
#include "update/UpdateResult.h"
#include "update/UpdateRun.h"
#include "update/UpdateWorker.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

class PortSource;
class UpdateView;

// The text a front end shows when the catalogue does not open at start-up;
// empty when it opened.
QString CatalogueOpenErrorText(CatalogueOpenResult result);

// What a front end shows of a session, read in one go: the device chosen,
// how far the link has come, and what the device said of itself.
struct DeviceSnapshot {
    DeviceMode mode = DeviceMode::None;
    ConnectionState connection = ConnectionState::NoLink;
    Identification found;

    bool Identified() const { return connection == ConnectionState::Device; }
    // A device is chosen and no cable port is open yet.
    bool WaitingForCable() const { return mode != DeviceMode::None && connection == ConnectionState::NoLink; }
};

// One link cable and the device behind it, with the catalogue that describes
// it: the link state, the catalogue, the connection monitor and the update
// worker, as each front end uses them. The window holds one, the command line
// one per cable; nothing is shared between sessions.
class DeviceSession {
public:
    enum class Found {
        Identified,
        NoCable,
        NotAnswering,
        AnswersOnSeveral, // several cable ports, and the device answers on more than one
        NoEcho,           // not even the echo of a poll came back on any cable port: no link cable there
    };

    // How long a device may take to be found and identified, before and after
    // a write (a device restarts with its new firmware).
    static constexpr std::chrono::milliseconds IdentifyTimeLimit{3000};
    static constexpr std::chrono::milliseconds ReidentifyTimeLimit{10000};
    // A limit that never comes: waiting for the next device ends when the
    // caller says stop.
    static constexpr std::chrono::milliseconds NoTimeLimit{std::chrono::hours(24 * 365)};

    // Asked between two of the monitor's cycles while a wait below runs: true
    // ends the wait.
    using StopCheck = std::function<bool()>;

    // programFolder holds the catalogue and the Firmware folder, with a
    // trailing separator. onRefresh is called on the monitor's thread after
    // each look that may change what a front end shows (may be empty).
    DeviceSession(PortSource& ports, QString programFolder, std::function<void()> onRefresh = {},
                  std::chrono::milliseconds completionPause = UpdateRun::CompletionPause);
    ~DeviceSession();
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    // The catalogue. The key cache spares later starts the key's derivation.
    void UseKeyCache(CatalogueKeyCache cache) { catalogue.UseKeyCache(std::move(cache)); }
    // Opening the catalogue (at a first start, deriving its key) is long
    // enough to be worth doing while the window is built: this starts it on a
    // thread of its own, and OpenCatalogue waits for it and gives its result.
    void BeginOpeningCatalogue();
    // Opens the catalogue now, or takes the result of the opening begun.
    CatalogueOpenResult OpenCatalogue();
    const QString& CatalogueVersion() const { return catalogueVersion; }
    const QString& ProgramFolder() const { return programFolder; }

    // The device looked for, as the Device menu chooses it: the port is
    // closed and the link starts again.
    void ChooseDevice(DeviceMode mode) {
        state.ResetLink(mode);
        monitor.DeviceChosen();
    }
    void ChooseFixMode(bool on) { state.ResetLink(std::nullopt, on ? 1 : 0); }

    // The monitor on its own thread, as the window runs it.
    void StartMonitor() { monitor.Start(); }

    // Chooses the device as the Device menu does, then runs the monitor's
    // cycles on this thread until the device is identified or the limit has
    // passed. With several link cable ports the device is first polled on
    // each (SurveyPorts), again until the limit while it answers on none, and
    // only the port where it answers is used from then on.
    // A monitor running on its own thread (after a write) is stopped first.
    Found Identify(DeviceMode mode, bool fixMode, std::chrono::milliseconds limit = IdentifyTimeLimit,
                   const StopCheck& stopped = {});
    // After a write: runs the monitor's cycles on this thread until the
    // device no longer answers (unplugged from the cable) or the cable is
    // gone; false when stopped first.
    bool AwaitDeviceGone(const StopCheck& stopped);
    // The link cable port this session uses, with what the system says of it:
    // the one chosen among several, else the first the source lists.
    std::optional<SSerInfo> CablePort();
    // What each port did in the last survey; empty when there was none (one
    // cable port, or the port given with --port).
    const std::vector<PortReport>& Survey() const { return survey; }
    // After an update, whose end resumed the monitor on its thread: waits
    // until the monitor has identified the device again.
    bool AwaitReidentification(std::chrono::milliseconds limit = ReidentifyTimeLimit);

    // What the catalogue offers the identified device (or, for an ESC, the
    // model chosen by the user, when one is given).
    FirmwareOffer Offer(const QString& chosenModel = {});
    // The files of an ESC model, whatever device is chosen (the window's
    // model row works in every mode), with the running file when listed.
    FirmwareOffer EscModelOffer(const QString& model);
    // The question asked before an ESC whose two models differ is written;
    // nothing when they agree.
    struct Question {
        QString text;
        QString caption;
    };
    std::optional<Question> WriteQuestion() const;

    // An update on the worker's thread writing firmware (the name chosen in
    // the device's list, empty when none), reporting to view (the window).
    // False when one runs already or no thread could be made.
    bool StartUpdate(UpdateView& view, const QString& firmware) { return worker.StartUpdate(view, firmware); }
    bool UpdateRunning() const { return state.updateIdle == 0; }
    void WaitForUpdate() { worker.WaitUntilEnded(); }
    std::optional<UpdateResult> LastUpdateResult() const { return worker.LastResult(); }
    // The same on the calling thread (the command line).
    UpdateResult RunUpdate(UpdateView& view, const QString& firmware);

    // Waits for a running update, stops the monitor, closes the catalogue
    // and the port. Safe to call more than once.
    void Close();

    // What the front ends read of the link and the catalogue.
    DeviceSnapshot Snapshot() const;
    Identification DeviceIdentification() const { return state.ReadIdentification(); }
    // Why the last search found no port it could open, and which port
    // refused; nothing while a port is open.
    LinkError LastLinkError() { return state.LastLinkError(); }
    QString LastFailedPort() { return state.LastFailedPort(); }
    // Closes the port once the exchange in flight is done (the program is
    // ending).
    void ClosePort() { state.ClosePort(); }
    QStringList EscModels() { return catalogue.ListEscModels(); }
    QStringList ProgramCardFirmware() { return catalogue.ListProgramCardFirmware(); }

    // The parts themselves, for tests that arrange a state or look inside;
    // the front ends go through the calls above.
    LinkState& State() { return state; }
    const LinkState& State() const { return state; }
    ProductCatalogue& Catalogue() { return catalogue; }
    ConnectionMonitor& Monitor() { return monitor; }

private:
    CatalogueOpenResult OpenCatalogueNow();
    void Refreshed();
    Found RunMonitorCycles(std::chrono::milliseconds limit, const StopCheck& stopped);

    const QString programFolder;
    const std::function<void()> onRefresh;
    const std::chrono::milliseconds completionPause;
    QString catalogueVersion;
    ChosenPortSource ports;
    std::vector<PortReport> survey;
    LinkState state;
    ProductCatalogue catalogue;
    std::future<CatalogueOpenResult> catalogueOpening;
    ConnectionMonitor monitor;
    // After the monitor: it is ended first, as it resumes the monitor.
    UpdateWorker worker;
    std::mutex refreshLock;
    std::condition_variable refreshed;
};
