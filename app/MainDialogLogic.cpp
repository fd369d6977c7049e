#include "app/MainDialogLogic.h"

#include "device/PortRefusal.h"

#include "app/ControlIds.h"
#include "session/FirmwareOffer.h"
#include "app/UiBridge.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Translated where they are shown: the translator is installed after the
// program's statics are made.
//: The prompt in the Program Card's firmware list until a file is chosen.
constexpr const char* SelectProgramCardFirmwarePrompt =
    QT_TRANSLATE_NOOP("MainDialogLogic", "Select Program Card Firmware");
//: The prompt in the ESC model list until a model is chosen.
constexpr const char* SelectEscModelPrompt = QT_TRANSLATE_NOOP("MainDialogLogic", "Select ESC Model");
//: The prompt in the ESC firmware list until a file is chosen.
constexpr const char* SelectEscFirmwarePrompt = QT_TRANSLATE_NOOP("MainDialogLogic", "Select ESC Firmware");
//: The status line at the start, until ESC or Program Card is chosen in the Device menu.
constexpr const char* SelectDevicePrompt =
    QT_TRANSLATE_NOOP("MainDialogLogic", "Please select a device from the menu");
//: A row label: no device of this row is connected.
constexpr const char* Disconnected = QT_TRANSLATE_NOOP("MainDialogLogic", "Disconnected");
//: The ESC model row's label while no model is chosen.
constexpr const char* NoneSelected = QT_TRANSLATE_NOOP("MainDialogLogic", "None Selected");
constexpr const char* ClosesWhenWritten =
    QT_TRANSLATE_NOOP("MainDialogLogic", "The window can be closed once the firmware is written.");
constexpr const char* DeviceChangesWhenWritten = QT_TRANSLATE_NOOP(
    "MainDialogLogic", "The device can be changed in the Device menu once the update has ended.");

} // namespace

MainDialogLogic::MainDialogLogic(DialogView& view, UiBridge& bridge, PortSource& ports, QString exeDirectory,
                                 std::chrono::milliseconds updateCompletionPause)
    : view(view), bridge(bridge),
      session(ports, std::move(exeDirectory), [this] { RefreshDeviceDisplay(); }, updateCompletionPause) {
    // Deriving the catalogue's key from its pass phrase is the longest step of
    // the start; the key is derived once per catalogue file and kept.
    session.UseKeyCache(CatalogueKeyCache(CatalogueKeyCache::UserFolder()));
}

MainDialogLogic::~MainDialogLogic() { Teardown(); }

bool MainDialogLogic::InitDialog() {
    if (const CatalogueOpenResult opened = session.OpenCatalogue(); opened != CatalogueOpenResult::Opened) {
        //: The caption of the box saying that the catalogue cannot be opened.
        view.MessageBox(CatalogueOpenErrorText(opened), tr("Error"), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }

    view.SetWindowTitle(QString::fromLatin1(Title));
    view.CreateFonts();
    BuildUserInterface();
    for (const QString& model : session.EscModels()) {
        view.AddString(ControlId::EscModelCombo, model);
    }
    session.StartMonitor();
    return true;
}

void MainDialogLogic::BuildUserInterface() {
    view.ApplyWindowSizeAndBackground();
    view.ApplyControlLayout();
    view.SetControlText(ControlId::ProgramCardFirmwareCombo, tr(SelectProgramCardFirmwarePrompt));
    view.SetControlText(ControlId::EscModelCombo, tr(SelectEscModelPrompt));
    view.SetControlText(ControlId::EscFirmwareCombo, tr(SelectEscFirmwarePrompt));
    const QString prompt = tr(SelectDevicePrompt);
    view.SetControlText(ControlId::StatusLabel,
                        catalogueNotice.isEmpty() ? prompt : catalogueNotice + u'\n' + prompt);
    view.ApplyButtonSkins();
    ShowRowLabelColours();
    for (const QString& file : session.ProgramCardFirmware()) {
        view.AddString(ControlId::ProgramCardFirmwareCombo, file);
    }
}

void MainDialogLogic::Teardown() {
    if (tornDown) {
        return;
    }
    tornDown = true;
    // Nothing may wait on the window any more: a monitor in the middle of a
    // refresh returns at once instead of blocking the joins below.
    bridge.Shutdown();
    // An update that has not touched the flash stops; one writing the flash
    // is waited for.
    endingPolicy.Request(EndRequest::Close);
    session.Close();
}

void MainDialogLogic::RefreshDeviceDisplay() {
    if (bridge.OnWindowThread()) {
        RefreshOnWindowThread();
    } else {
        // One request for the whole refresh: it then reads the mode and state
        // as they are when it runs, and never interleaves with a menu command.
        bridge.Run([this] { RefreshOnWindowThread(); });
    }
}

void MainDialogLogic::RefreshOnWindowThread() {
    // One reading of the session: the rows below are drawn from it alone.
    const DeviceSnapshot now = session.Snapshot();
    const DeviceMode mode = now.mode;
    const bool identified = now.Identified();
    const Identification& found = now.found;
    if (identified) {
        hints.DeviceFound(mode);
    }

    switch (mode) {
    case DeviceMode::None:
        return;
    case DeviceMode::Esc:
        if (!identified) {
            ResetEscDisplay();
            view.SetControlText(ControlId::StatusLabel, tr("Please Connect to Program Card + ESC"));
            return;
        }
        // The model the running firmware belongs to wins over the one found by
        // the hardware version.
        if (const QString wanted = OfferedEscModel(found); !wanted.isEmpty()) {
            SelectByText(ControlId::EscModelCombo, wanted);
            const QString model = ReadEscModelSelection();
            if (!model.isEmpty()) {
                FillEscFirmwareList(model);
            }
        } else {
            ResetEscDisplay();
        }
        view.ShowPicture(ControlId::EscIndicator, PictureId::EscActive);
        view.SetControlText(ControlId::EscStateLabel, found.firmwareName);
        ShowRowLabelColours();
        view.SetControlText(ControlId::StatusLabel, tr("Please Select ESC Firmware"));
        return;
    case DeviceMode::ProgramCard:
        if (!identified) {
            ResetProgramCardDisplay();
            view.SetControlText(ControlId::StatusLabel, tr("Please Connect to Program Card"));
            return;
        }
        SelectByText(ControlId::ProgramCardFirmwareCombo, found.firmwareFileName);
        view.ShowPicture(ControlId::ProgramCardIndicator, PictureId::ProgramCardActive);
        view.SetControlText(ControlId::ProgramCardStateLabel, found.firmwareName);
        ShowRowLabelColours();
        view.SetControlText(ControlId::StatusLabel, tr("Please Select Program Card Firmware"));
        return;
    }
}

// Exact, case-sensitive, first match; the count is read again before each
// item. Without a match the selection stays as it was.
void MainDialogLogic::SelectByText(ControlId listId, const QString& wanted) {
    for (int index = 0; index < view.ItemCount(listId); ++index) {
        if (view.ItemText(listId, index) == wanted) {
            view.SetCurrentSelection(listId, index);
            return;
        }
    }
}

QString MainDialogLogic::ReadEscModelSelection() {
    const int selected = view.SelectedIndex(ControlId::EscModelCombo);
    if (selected < 0) {
        return {};
    }
    const QString model = view.ItemText(ControlId::EscModelCombo, selected);
    escModelChosen = 1;
    view.ShowPicture(ControlId::EscModelIndicator, PictureId::EscModelActive);
    view.SetControlText(ControlId::EscModelLabel, model);
    ShowRowLabelColours();
    return model;
}

void MainDialogLogic::ResetEscDisplay() {
    escModelChosen = 0;
    view.ShowPicture(ControlId::EscModelIndicator, PictureId::EscInactive);
    view.SetControlText(ControlId::EscModelLabel, tr(NoneSelected));
    view.SetCurrentSelection(ControlId::EscModelCombo, -1);
    view.SetControlText(ControlId::EscModelCombo, tr(SelectEscModelPrompt));
    view.ShowPicture(ControlId::EscIndicator, PictureId::EscInactive);
    view.SetControlText(ControlId::EscStateLabel, tr(Disconnected));
    view.ResetContent(ControlId::EscFirmwareCombo);
    view.SetControlText(ControlId::EscFirmwareCombo, tr(SelectEscFirmwarePrompt));
    ShowRowLabelColours();
}

void MainDialogLogic::ResetProgramCardDisplay() {
    view.ShowPicture(ControlId::ProgramCardIndicator, PictureId::ProgramCardInactive);
    view.SetControlText(ControlId::ProgramCardStateLabel, tr(Disconnected));
    view.SetCurrentSelection(ControlId::ProgramCardFirmwareCombo, -1);
    view.SetControlText(ControlId::ProgramCardFirmwareCombo, tr(SelectProgramCardFirmwarePrompt));
    ShowRowLabelColours();
}

TextColour MainDialogLogic::RowLabelColourOf(ControlId labelId, DeviceMode mode, ConnectionState connection,
                                             bool escModelChosen) {
    const bool identified = connection == ConnectionState::Device;
    bool dark = false;
    switch (labelId) {
    case ControlId::ProgramCardStateLabel:
        dark = identified && mode == DeviceMode::ProgramCard;
        break;
    case ControlId::EscModelLabel:
        dark = escModelChosen;
        break;
    case ControlId::EscStateLabel:
        dark = identified && mode == DeviceMode::Esc;
        break;
    default:
        break;
    }
    return dark ? RowLabelColour::Dark : RowLabelColour::Yellow;
}

// Pushed wherever a row label changes: the colours then always match the
// state that the row's text and picture were set from.
void MainDialogLogic::ShowRowLabelColours() {
    const DeviceSnapshot now = session.Snapshot();
    for (ControlId label : {ControlId::ProgramCardStateLabel, ControlId::EscModelLabel, ControlId::EscStateLabel}) {
        view.SetLabelColour(label, RowLabelColourOf(label, now.mode, now.connection, EscModelChosen()));
    }
}

void MainDialogLogic::FillEscFirmwareList(const QString& model) {
    // The same offer the command line takes its files from.
    const FirmwareOffer offer = session.EscModelOffer(model);
    view.ResetContent(ControlId::EscFirmwareCombo);
    for (const QString& file : offer.files) {
        view.AddString(ControlId::EscFirmwareCombo, file);
    }
    if (!offer.runningFile.isEmpty()) {
        SelectByText(ControlId::EscFirmwareCombo, offer.runningFile);
    }
}

void MainDialogLogic::OnCommand(CommandId commandId) {
    switch (commandId) {
    case CommandId::FileExit:
        view.EndDialog();
        break;
    case CommandId::DeviceEsc:
        OnDeviceEsc();
        break;
    case CommandId::DeviceProgramCard:
        OnDeviceProgramCard();
        break;
    case CommandId::DeviceFixMode:
        OnDeviceFixMode();
        break;
    case CommandId::HelpAbout:
    case CommandId::SystemAbout:
        view.ShowAboutBox();
        break;
    }
}

void MainDialogLogic::OnCommand(ControlId buttonId) {
    switch (buttonId) {
    case ControlId::ProgramCardSaveButton:
        OnProgramCardSave();
        break;
    case ControlId::EscModelSelectButton:
        OnEscModelSelect();
        break;
    case ControlId::EscFirmwareSaveButton:
        OnEscFirmwareSave();
        break;
    default:
        break;
    }
}

void MainDialogLogic::OnDeviceEsc() { SwitchDevice(DeviceMode::Esc); }

void MainDialogLogic::OnDeviceProgramCard() { SwitchDevice(DeviceMode::ProgramCard); }

void MainDialogLogic::SwitchDevice(DeviceMode mode) {
    const bool toEsc = mode == DeviceMode::Esc;
    const CommandId item = toEsc ? CommandId::DeviceEsc : CommandId::DeviceProgramCard;
    const CommandId otherItem = toEsc ? CommandId::DeviceProgramCard : CommandId::DeviceEsc;
    if (view.IsMenuChecked(item) || !DeviceMayChange()) {
        return;
    }
    // Port closed, state 0 and the new mode in one step: the monitor sees
    // either the old device with its link or the new one without.
    session.ChooseDevice(mode);
    if (toEsc) {
        ResetProgramCardDisplay();
    } else {
        ResetEscDisplay();
    }
    RefreshDeviceDisplay();
    view.SetMenuChecked(item, true);
    view.SetMenuChecked(otherItem, false);
}

void MainDialogLogic::OnDeviceFixMode() {
    if (!DeviceMayChange()) {
        return;
    }
    const bool wasChecked = view.IsMenuChecked(CommandId::DeviceFixMode);
    session.ChooseFixMode(!wasChecked);
    RefreshDeviceDisplay();
    view.SetMenuChecked(CommandId::DeviceFixMode, !wasChecked);
}

void MainDialogLogic::OnProgramCardSave() {
    if (session.Snapshot().mode == DeviceMode::ProgramCard) {
        StartUpdate(ControlId::ProgramCardFirmwareCombo);
    }
}

void MainDialogLogic::OnEscModelSelect() {
    const QString model = ReadEscModelSelection();
    if (!model.isEmpty()) {
        FillEscFirmwareList(model);
    }
}

void MainDialogLogic::OnEscFirmwareSave() {
    if (session.Snapshot().mode != DeviceMode::Esc) {
        return;
    }
    if (const std::optional<DeviceSession::Question> question = session.WriteQuestion()) {
        const MessageAnswer answer =
            view.MessageBox(question->text, question->caption, MessageIcon::Warning, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            return;
        }
    }
    StartUpdate(ControlId::EscFirmwareCombo);
}

void MainDialogLogic::StartUpdate(ControlId listId) {
    if (!endingPolicy.MayChangeDevice()) {
        return; // one update at a time
    }
    flashTouched = 0;
    transferEntered = 0;
    deviceChangeRefused = false;
    // Before the worker starts, so that its first step finds the update
    // holding the device.
    endingPolicy.BeginUpdate();
    // What the user chose, read here on the window's thread and handed to
    // the update: it never asks the window.
    const int selected = view.SelectedIndex(listId);
    const QString firmware = selected >= 0 ? view.ItemText(listId, selected) : QString();
    if (!session.StartUpdate(*this, firmware)) {
        endingPolicy.UpdateDone();
        return;
    }
    EnableDeviceMenu(false);
}

void MainDialogLogic::EnableDeviceMenu(bool enabled) {
    for (const CommandId item : {CommandId::DeviceEsc, CommandId::DeviceProgramCard, CommandId::DeviceFixMode}) {
        view.SetMenuEnabled(item, enabled);
    }
}

bool MainDialogLogic::DeviceMayChange() {
    // The update holds the port and the device until it has ended, the
    // pause after a completed write included.
    if (endingPolicy.MayChangeDevice()) {
        return true;
    }
    if (!deviceChangeRefused) {
        deviceChangeRefused = true;
        view.SetControlText(ControlId::StatusLabel, StatusWithCloseNote());
    }
    return false;
}

void MainDialogLogic::CableLooked(bool usbDevicePresent, std::chrono::steady_clock::time_point now,
                                  const QString& cableProblem) {
    const bool waiting = session.Snapshot().WaitingForCable();
    // A cable port that refused to open for a reason the user can act on
    // (another program holds it, no permission) is named, on every system.
    QString refusal;
    if (waiting) {
        const LinkError error = session.LastLinkError();
        const QString port = session.LastFailedPort();
        if (!port.isEmpty() && IsUserFixableRefusal(error)) {
            refusal = PortRefusalText(port, error);
        }
    }
    // The port's own refusal goes first: it names the port that was tried.
    hints.CableLooked(waiting && (usbDevicePresent || !refusal.isEmpty()), now,
                      refusal.isEmpty() && usbDevicePresent ? cableProblem : refusal);
}

bool MainDialogLogic::RequestClose() {
    if (endingPolicy.Request(EndRequest::Close).action == EndVerdict::Action::EndNow) {
        return true;
    }
    // A close that does nothing looks like a hang: say why, once.
    if (!closeRefused) {
        closeRefused = true;
        view.SetControlText(ControlId::StatusLabel, StatusWithCloseNote());
    }
    return false;
}

EndVerdict::Action MainDialogLogic::RequestEnd(EndRequest request) {
    const EndVerdict verdict = endingPolicy.Request(request);
    if (verdict.action == EndVerdict::Action::AfterWrites && !closeRefused) {
        closeRefused = true;
        view.SetControlText(ControlId::StatusLabel, StatusWithCloseNote());
    }
    return verdict.action;
}

QString MainDialogLogic::StatusWithCloseNote() const {
    QString text = updateStatus;
    if (closeRefused) {
        text += u'\n' + tr(ClosesWhenWritten);
    } else if (deviceChangeRefused) {
        text += u'\n' + tr(DeviceChangesWhenWritten);
    }
    return text;
}

bool MainDialogLogic::FlashAboutToChange() {
    if (!endingPolicy.EnterTransfer()) {
        return false; // the window is ending: the update stops before the flash
    }
    transferEntered = 1;
    flashTouched = 1;
    return true;
}

bool MainDialogLogic::StopRequested() { return endingPolicy.Stopped().has_value(); }

void MainDialogLogic::UpdateEnded() {
    if (transferEntered.exchange(0) != 0) {
        endingPolicy.LeaveTransfer();
    }
    endingPolicy.UpdateDone();
    bridge.Run([this] {
        closeRefused = false;
        deviceChangeRefused = false;
        EnableDeviceMenu(true);
    });
    // A request from outside during the write ends the window now.
    if (endingPolicy.Stopped()) {
        bridge.Run([this] { view.EndDialog(); });
    }
}

void MainDialogLogic::SetStatusText(const QString& text) {
    bridge.Run([this, text] {
        updateStatus = text;
        view.SetControlText(ControlId::StatusLabel, StatusWithCloseNote());
    });
}

void MainDialogLogic::ShowMessage(const QString& text, BoxKind kind, BoxCaption caption) {
    // The system is ending the program: a box would hold it up with nobody
    // to answer it, so the message goes to the status line.
    if (endingPolicy.Stopped()) {
        return SetStatusText(text);
    }
    // A box without a caption of its own bears the program's name: its
    // executable's file name without the extension.
    const QString captionText = caption == BoxCaption::Own
                                    ? QString::fromLatin1(Title)
                                    : QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const MessageIcon icon = kind == BoxKind::Error ? MessageIcon::Error : MessageIcon::None;
    // A box once the flash was touched ends a failed write: the device is
    // half-written, and the hint beside the status line says how to mend it
    // until the device is found again.
    const bool halfWritten = flashTouched != 0;
    const DeviceMode mode = session.Snapshot().mode;
    bridge.Run([&] {
        view.MessageBox(text, captionText, icon, MessageButtons::Ok);
        if (halfWritten) {
            hints.UpdateFailedAfterFlash(mode);
        }
    });
}
