#pragma once

#include "session/DeviceSession.h"
#include "session/EndingPolicy.h"
#include "app/DialogView.h"
#include "app/TroubleLineLogic.h"
#include "update/UpdateRun.h"
#include "update/UpdateView.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>

class PortSource;
class UiBridge;

// The main window's behaviour, apart from how it is drawn: start-up and
// teardown, the Device menu, the three rows and the status line. It holds the
// window's device session (the link state, the catalogue and the two
// background threads) and reaches the window only through DialogView, on the
// window's thread.
class MainDialogLogic : private UpdateView {
    Q_DECLARE_TR_FUNCTIONS(MainDialogLogic)

public:
    static constexpr const char* Title = "Zelvonar Zadere TARVO USB Zuda";

    MainDialogLogic(DialogView& view, UiBridge& bridge, PortSource& ports, QString exeDirectory,
                    std::chrono::milliseconds updateCompletionPause = UpdateRun::CompletionPause);
    ~MainDialogLogic();
    MainDialogLogic(const MainDialogLogic&) = delete;
    MainDialogLogic& operator=(const MainDialogLogic&) = delete;

    // Starts opening the catalogue on a thread of its own, for InitDialog to
    // take; the window calls it before it builds its controls.
    void BeginOpeningCatalogue() { session.BeginOpeningCatalogue(); }
    // Said on the status line above the first prompt: why the user's
    // installed catalogue is not the one in use. Before InitDialog.
    void SetCatalogueNotice(QString notice) { catalogueNotice = std::move(notice); }
    // The window's start-up from the catalogue on. False when the catalogue
    // is missing or cannot be opened: the box has been shown, nothing else has
    // been set up, no thread runs, and the dialog is to end.
    bool InitDialog();
    void BuildUserInterface();
    // After the window has closed: ends the threads, closes the catalogue and
    // the port. Safe to call more than once.
    void Teardown();

    // Brings the rows and the status line in line with the device mode and the
    // connection state. Callable from any thread: from another thread the whole
    // refresh is carried out on the window's thread while the caller waits.
    void RefreshDeviceDisplay();
    QString ReadEscModelSelection();
    void ResetEscDisplay();
    void ResetProgramCardDisplay();
    void FillEscFirmwareList(const QString& model);

    // Menu commands and buttons, on the window's thread.
    void OnCommand(CommandId commandId);
    void OnCommand(ControlId buttonId);
    void OnDeviceEsc();
    void OnDeviceProgramCard();
    void OnDeviceFixMode();
    void OnProgramCardSave();
    void OnEscModelSelect();
    void OnEscFirmwareSave();
    // An update of the chosen device with the entry selected in its list.
    void StartUpdate(ControlId listId);
    bool UpdateRunning() const { return session.UpdateRunning(); }
    // The window's close (its button, Esc, File > Exit), on the window's
    // thread. True when the window may close now: no update runs, or one that
    // has not touched the flash, which then stops before its next step. False
    // while the flash is being written: the status line then says why.
    bool RequestClose();
    // The same asked for from outside (Ctrl-C in the terminal the window was
    // started from, logout, shutdown, a closed terminal), on the window's
    // thread: EndNow, AfterWrites (the window ends once the update has) or
    // EndHalfWritten (a second Ctrl-C during the transfer: the window is to
    // end at once).
    EndVerdict::Action RequestEnd(EndRequest request);
    // From the step that changes the flash to the end of the update.
    bool FlashBeingWritten() const { return transferEntered != 0; }
    // Waits for the running update to end; for tests and the teardown.
    void WaitForUpdate() { session.WaitForUpdate(); }

    DeviceSession& Session() { return session; }
    // The parts of the session, for tests that arrange a state or look inside.
    LinkState& State() { return session.State(); }
    const LinkState& State() const { return session.State(); }
    ProductCatalogue& Catalogue() { return session.Catalogue(); }
    ConnectionMonitor& Monitor() { return session.Monitor(); }
    bool EscModelChosen() const { return escModelChosen != 0; }
    TroubleLineLogic& Hints() { return hints; }
    // One look at the cable from the window's thread: whether its USB device
    // is there, and what stops it from having a port when the system says
    // (the cause and the fix, for the hint). Counts only while a device is
    // chosen and no port is open.
    void CableLooked(bool usbDevicePresent, std::chrono::steady_clock::time_point now,
                     const QString& cableProblem = {});

    // The text colour of a row label: near-black while its row shows an
    // identified device (or, for the model row, a chosen model), else yellow.
    static TextColour RowLabelColourOf(ControlId labelId, DeviceMode mode, ConnectionState connection,
                                       bool escModelChosen);

private:
    // UpdateView, called on the worker's thread: each call is carried over
    // to the window's thread.
    void SetStatusText(const QString& text) override;
    void ShowMessage(const QString& text, BoxKind kind, BoxCaption caption) override;
    bool FlashAboutToChange() override;
    bool StopRequested() override;
    void UpdateEnded() override;

    // The update's status text, with the reason the window stays open while
    // a close has been refused, or why the Device menu waits.
    QString StatusWithCloseNote() const;
    // The Device menu's items, greyed while an update holds the device.
    void EnableDeviceMenu(bool enabled);
    // A Device command: false, with a word on the status line, while an
    // update holds the device.
    bool DeviceMayChange();
    void RefreshOnWindowThread();
    void SwitchDevice(DeviceMode mode);
    void SelectByText(ControlId listId, const QString& wanted);
    void ShowRowLabelColours();

    DialogView& view;
    UiBridge& bridge;
    DeviceSession session;
    QString catalogueNotice;
    std::atomic<int> escModelChosen{0};
    // Set by the running update once the device's flash is about to change.
    std::atomic<int> flashTouched{0};
    TroubleLineLogic hints{view};
    bool tornDown = false;

    // Whether the window closes, and whether the device may be changed, as
    // the updates stand.
    EndingPolicy endingPolicy{EndingPolicy::Devices::One};
    // The running update's flash span has begun and not yet ended.
    std::atomic<int> transferEntered{0};
    // Whether a close was refused during this flash span (window's thread).
    bool closeRefused = false;
    // A Device command came while an update held the device (window's
    // thread).
    bool deviceChangeRefused = false;
    // The update's last status text (window's thread).
    QString updateStatus;
};
