#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"

#include "app/CAboutDlg.h"
#include "app/ControlIds.h"
#include "controls/CxSkinButton.h"
#include "controls/DropDownCombo.h"
#include "app/SystemMenu.h"
#include "app/TroubleLine.h"
#include "app/WindowLook.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using WindowLook::FontRole;

namespace {

// The background and the buttons' looks: the indicators are small enough to
// be drawn where they are shown.
std::vector<PictureId> PicturesOfTheStart() {
    std::vector<PictureId> pictures{PictureId::Background};
    for (const WindowLook::ButtonSkin& skin : WindowLook::Skins()) {
        for (PictureId look : {skin.normal, skin.down, skin.over, skin.disabled}) {
            if (std::find(pictures.begin(), pictures.end(), look) == pictures.end()) {
                pictures.push_back(look);
            }
        }
    }
    return pictures;
}

} // namespace

CZelvonarRirovaTARVOUSBLinkDlg::CZelvonarRirovaTARVOUSBLinkDlg(PortSource& ports, const QString& exeDirectory)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      logic(*this, bridge, ports, exeDirectory) {
    setObjectName(QStringLiteral("mainDialog"));
    bridge.SetShutdownHook([this] { RejectOpenBoxes(); });
    // The two long steps of the start that need no window, the catalogue's
    // opening and the large pictures, go on beside the building of the
    // controls; the window waits for each where it first needs it.
    logic.BeginOpeningCatalogue();
    pictureScale = devicePixelRatioF();
    pictures.DrawAhead(PicturesOfTheStart(), pictureScale);
    CreateMenus();
    CreateControls();
    trouble = new TroubleLine(client, helpMenu, logic, this);
}

CZelvonarRirovaTARVOUSBLinkDlg::~CZelvonarRirovaTARVOUSBLinkDlg() { Teardown(); }

void CZelvonarRirovaTARVOUSBLinkDlg::CreateMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    //: The menu bar's File menu.
    QMenu* file = menuBar->addMenu(tr("&File"));
    //: File menu: closes the window.
    AddMenuCommand(file, tr("E&xit"), CommandId::FileExit, false);
    //: The menu bar's Device menu: which device is written (ESC or Program Card), and Fix Mode.
    QMenu* device = menuBar->addMenu(tr("&Device"));
    //: Device menu: the ESC (the car's speed controller) is the device to write.
    AddMenuCommand(device, tr("&ESC"), CommandId::DeviceEsc, true);
    //: Device menu: the Program Card is the device to write.
    AddMenuCommand(device, tr("&Program Card"), CommandId::DeviceProgramCard, true);
    //: Device menu, a check mark: the ESC is written through its boot loader (to mend a half-written ESC).
    AddMenuCommand(device, tr("&Fix Mode"), CommandId::DeviceFixMode, true);
    //: The menu bar's Help menu.
    helpMenu = menuBar->addMenu(tr("&Help"));
    //: Help menu: opens the About box.
    AddMenuCommand(helpMenu, tr("&About"), CommandId::HelpAbout, false);
}

QAction* CZelvonarRirovaTARVOUSBLinkDlg::AddMenuCommand(QMenu* menu, const QString& text, CommandId commandId,
                                                      bool checkable) {
    QAction* action = menu->addAction(text);
    action->setData(IdNumber(commandId));
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, commandId] { RunCommand(commandId); });
    actions[commandId] = action;
    return action;
}

QLabel* CZelvonarRirovaTARVOUSBLinkDlg::AddLabel(ControlId id, const char* name, const QString& text,
                                                 Qt::Alignment alignment) {
    auto* label = new QLabel(text, client);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("controlId", IdNumber(id));
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    labels[id] = label;
    return label;
}

// Made row by row, so that Tab and a screen reader go through the window in
// the order it is read: each row's indicator, label, list and button, then
// the status line. A label made after its indicator lies on top of it.
void CZelvonarRirovaTARVOUSBLinkDlg::CreateControls() {
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    background = new QLabel(client);
    background->setObjectName(QStringLiteral("background"));

    QLabel* version = AddLabel(ControlId::VersionLabel, "versionLabel", QStringLiteral("V3.1"), Qt::AlignCenter);
    //: What the box with the program's version number is, for a screen reader.
    version->setAccessibleDescription(tr("Software version"));

    struct RowNames {
        const char* indicator;
        const char* label;
        const char* list;
        const char* button;
        const char* labelText;
    };
    // The label texts until the logic sets its own.
    const RowNames names[] = {
        {"programCardIndicator", "programCardStateLabel", "programCardFirmwareCombo", "programCardSaveButton",
         //: A row label: no device of this row is connected.
         QT_TRANSLATE_NOOP("CZelvonarRirovaTARVOUSBLinkDlg", "Disconnected")},
        {"escModelIndicator", "escModelLabel", "escModelCombo", "escModelSelectButton",
         //: The ESC model row's label while no model is chosen.
         QT_TRANSLATE_NOOP("CZelvonarRirovaTARVOUSBLinkDlg", "None Selected")},
        {"escIndicator", "escStateLabel", "escFirmwareCombo", "escFirmwareSaveButton",
         //: A row label: no device of this row is connected.
         QT_TRANSLATE_NOOP("CZelvonarRirovaTARVOUSBLinkDlg", "Disconnected")},
    };
    const auto rows = WindowLook::Rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const WindowLook::Row& row = rows[index];
        const RowNames& name = names[index];
        const QString caption = QCoreApplication::translate("WindowLook", row.caption);

        QLabel* indicator = AddLabel(row.indicator, name.indicator, QString(), Qt::AlignLeft);
        indicator->setAccessibleName(caption);
        // The row label is read against its indicator picture: nothing is
        // painted behind its text.
        QLabel* label = AddLabel(row.label, name.label, tr(name.labelText), Qt::AlignHCenter | Qt::AlignTop);
        label->setAutoFillBackground(false);
        label->setAccessibleDescription(caption);

        auto* combo = new DropDownCombo(client);
        combo->setObjectName(QString::fromLatin1(name.list));
        combo->setProperty("controlId", IdNumber(row.list));
        combo->setAccessibleName(QCoreApplication::translate("WindowLook", row.listName));
        combo->setCurrentIndex(-1);
        combos[row.list] = combo;

        auto* button = new CxSkinButton(client);
        button->setObjectName(QString::fromLatin1(name.button));
        button->setProperty("controlId", IdNumber(row.button));
        button->setAccessibleName(QCoreApplication::translate("WindowLook", row.buttonName));
        button->setAutoDefault(false);
        button->SetFocusRingColour(WindowLook::FocusRing);
        connect(button, &QPushButton::clicked, this, [this, id = row.button] { logic.OnCommand(id); });
        buttons[row.button] = button;
    }
    // The default button, as in the template; it also starts with the focus,
    // so no list shows a text cursor over its prompt.
    buttons[ControlId::ProgramCardSaveButton]->setDefault(true);
    buttons[ControlId::ProgramCardSaveButton]->setFocus();

    //: The status line's text until the window's start has set its first prompt.
    QLabel* status = AddLabel(ControlId::StatusLabel, "statusLabel", tr("Status Message"),
                              Qt::AlignLeft | Qt::AlignTop);
    status->setWordWrap(true);
    //: What the status line is, for a screen reader.
    status->setAccessibleDescription(tr("Status"));

    // Dark text on the white of the version box and the status panel.
    for (QLabel* panel : {version, status}) {
        QPalette colours = panel->palette();
        colours.setColor(QPalette::WindowText, WindowLook::ToQColor(WindowLook::PanelText));
        colours.setColor(QPalette::Window, WindowLook::PanelBackground);
        panel->setPalette(colours);
        panel->setAutoFillBackground(true);
    }

    ShowPicture(ControlId::ProgramCardIndicator, PictureId::ProgramCardInactive);
    ShowPicture(ControlId::EscModelIndicator, PictureId::EscModelInitial);
    ShowPicture(ControlId::EscIndicator, PictureId::EscInactive);
}

bool CZelvonarRirovaTARVOUSBLinkDlg::OnInitDialog() {
    //: The About item of the window's system menu (Windows), written in Chinese in the source:
    //: "About <program name>"; %1 is the program's name, (&A) its shortcut.
    SystemMenu::AppendAboutItem(*this, tr("\xE5\x85\xB3\xE4\xBA\x8E %1(&A)...")
                                           .arg(QString::fromLatin1(MainDialogLogic::Title)));
    setWindowIcon(Artwork::AppIcon());
    return logic.InitDialog();
}

bool CZelvonarRirovaTARVOUSBLinkDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (SystemMenu::IsAboutCommand(eventType, message)) {
        RunCommand(CommandId::SystemAbout);
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}

void CZelvonarRirovaTARVOUSBLinkDlg::Teardown() {
    bridge.Shutdown();
    logic.Teardown();
}

void CZelvonarRirovaTARVOUSBLinkDlg::done(int result) {
    // Closing while the flash is written would leave the device half-written:
    // the title-bar button, Esc and File > Exit all end here and are refused
    // until the update has ended. Before the flash is touched the update
    // stops and the window closes.
    if (!logic.RequestClose()) {
        return;
    }
    // The window is going: whatever a background thread still asks of it must
    // not wait for it any more.
    bridge.Shutdown();
    QDialog::done(result);
}

void CZelvonarRirovaTARVOUSBLinkDlg::EndBySystem(StopRequest request) {
    const EndVerdict::Action action = logic.RequestEnd(EndRequestOf(request));
    if (action == EndVerdict::Action::EndHalfWritten) {
        // Asked twice within 3 s: the user knows the device is left
        // half-written; the process ends with every thread in it.
        const QString stopped =
            tr("Stopped during the transfer: the device is half-written and needs a new write.");
        std::fprintf(stderr, "%s\n", stopped.toLocal8Bit().constData());
        std::fflush(stderr);
        logic.Session().ClosePort();
        std::_Exit(128 + 2);
    }
    if (action == EndVerdict::Action::AfterWrites && request == StopRequest::Interrupt) {
        // Said where Ctrl-C was pressed.
        const QString waiting = tr("The firmware is being written: the window closes once it is. Press "
                                   "Ctrl-C again within 3 s to stop anyway, leaving the device half-written.");
        std::fprintf(stderr, "%s\n", waiting.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    // Nobody is there to answer a box or to close the About box; an update
    // whose failure box is open goes on to its end when the box goes.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* other = qobject_cast<QDialog*>(window); other && other != this && other->isVisible()) {
            other->reject();
        }
    }
    if (action == EndVerdict::Action::EndNow) {
        done(QDialog::Rejected);
    }
    // Otherwise the window ends once the flash is written.
}

void CZelvonarRirovaTARVOUSBLinkDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!watchingScreen && windowHandle()) {
        watchingScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { RedrawPicturesIfScaleChanged(); });
    }
    RedrawPicturesIfScaleChanged();
}

// On a screen of another density the pictures are drawn again for its pixels;
// their logical size, and so the layout, stays.
void CZelvonarRirovaTARVOUSBLinkDlg::RedrawPicturesIfScaleChanged() {
    const qreal scale = devicePixelRatioF();
    if (qFuzzyCompare(scale, pictureScale)) {
        return;
    }
    pictureScale = scale;
    if (backgroundShown) {
        DrawBackground();
    }
    for (const auto& [indicator, picture] : std::map(shownPictures)) {
        ShowPicture(indicator, picture);
    }
    if (skinsApplied) {
        DrawButtonSkins();
    }
}

QAction* CZelvonarRirovaTARVOUSBLinkDlg::MenuAction(CommandId commandId) const {
    const auto found = actions.find(commandId);
    return found == actions.end() ? nullptr : found->second;
}

PictureId CZelvonarRirovaTARVOUSBLinkDlg::ShownPicture(ControlId indicatorId) const {
    const auto found = shownPictures.find(indicatorId);
    return found == shownPictures.end() ? PictureId{} : found->second;
}

void CZelvonarRirovaTARVOUSBLinkDlg::RunCommand(CommandId commandId) {
    logic.OnCommand(commandId);
    // A device is chosen once and stays chosen: from then on a cable may be
    // waited for.
    if (logic.Session().Snapshot().mode != DeviceMode::None) {
        trouble->StartLooking();
    }
    // A checkable action flips its own mark when triggered; the marks follow
    // the logic's word alone.
    for (const auto& [id, action] : actions) {
        if (action->isCheckable()) {
            action->setChecked(menuChecks[id]);
        }
    }
}

QComboBox* CZelvonarRirovaTARVOUSBLinkDlg::Combo(ControlId listId) const {
    const auto found = combos.find(listId);
    return found == combos.end() ? nullptr : found->second;
}

QLabel* CZelvonarRirovaTARVOUSBLinkDlg::Label(ControlId controlId) const {
    const auto found = labels.find(controlId);
    return found == labels.end() ? nullptr : found->second;
}

void CZelvonarRirovaTARVOUSBLinkDlg::SetWindowTitle(const QString& title) { setWindowTitle(title); }

void CZelvonarRirovaTARVOUSBLinkDlg::CreateFonts() {
    labelFont = WindowLook::LabelFont();
    comboFont = WindowLook::ComboFont();
}

void CZelvonarRirovaTARVOUSBLinkDlg::DrawBackground() {
    background->setPixmap(pictures.Get(PictureId::Background, pictureScale));
    backgroundShown = true;
}

// The client area below the menu bar is exactly the background's logical
// size, whatever the frame and the menu bar take.
void CZelvonarRirovaTARVOUSBLinkDlg::ApplyWindowSizeAndBackground() {
    const QSize size = WindowLook::ClientSize;
    DrawBackground();
    background->setGeometry(QRect(QPoint(0, 0), size));
    background->lower();
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, size.width(), menuHeight);
    client->setGeometry(0, menuHeight, size.width(), size.height());
    setFixedSize(size.width(), size.height() + menuHeight);
}

void CZelvonarRirovaTARVOUSBLinkDlg::ApplyControlLayout() {
    for (const WindowLook::ControlPlace& place : WindowLook::Layout()) {
        if (QLabel* label = Label(place.control)) {
            if (place.font == FontRole::Label) {
                label->setFont(labelFont);
            } else if (place.font == FontRole::Dialog) {
                label->setFont(WindowLook::DialogFont());
            }
            label->setGeometry(place.rect);
        } else if (QComboBox* combo = Combo(place.control)) {
            combo->setFont(comboFont);
            // The opened list is a window of its own and takes no font from
            // the field.
            combo->view()->setFont(comboFont);
            // The given height counts the opened list too; the field takes
            // its own height from the font.
            combo->setGeometry(place.rect.x(), place.rect.y(), place.rect.width(), combo->sizeHint().height());
        }
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::DrawButtonSkins() {
    for (const WindowLook::ButtonSkin& skin : WindowLook::Skins()) {
        buttons[skin.button]->SetBitmaps(
            pictures.Get(skin.normal, pictureScale), pictures.Get(skin.down, pictureScale),
            pictures.Get(skin.over, pictureScale), pictures.Get(skin.disabled, pictureScale));
        buttons[skin.button]->update();
    }
    skinsApplied = true;
}

void CZelvonarRirovaTARVOUSBLinkDlg::ApplyButtonSkins() {
    DrawButtonSkins();
    for (const WindowLook::ButtonSkin& skin : WindowLook::Skins()) {
        buttons[skin.button]->setGeometry(WindowLook::PlaceOf(skin.button));
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::SetControlText(ControlId controlId, const QString& text) {
    if (QLabel* label = Label(controlId)) {
        label->setText(text);
    } else if (QComboBox* combo = Combo(controlId)) {
        combo->setEditText(text);
        // Show the text from its start even when it is wider than the field.
        combo->lineEdit()->setCursorPosition(0);
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::ShowPicture(ControlId indicatorId, PictureId pictureId) {
    if (QLabel* indicator = Label(indicatorId)) {
        indicator->setPixmap(pictures.Get(pictureId, pictureScale));
        //: A row's indicator, for a screen reader: its device (or model) is there and chosen.
        const QString active = tr("active");
        //: A row's indicator, for a screen reader: its device (or model) is not there or not chosen.
        const QString inactive = tr("inactive");
        indicator->setAccessibleDescription(WindowLook::IsActiveIndicator(pictureId) ? active : inactive);
        shownPictures[indicatorId] = pictureId;
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::SetLabelColour(ControlId labelId, TextColour colour) {
    if (QLabel* label = Label(labelId)) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, WindowLook::ToQColor(colour));
        label->setPalette(colours);
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::ResetContent(ControlId listId) {
    if (QComboBox* combo = Combo(listId)) {
        combo->clear();
        combo->setEditText(QString());
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::AddString(ControlId listId, const QString& text) {
    QComboBox* combo = Combo(listId);
    if (!combo) {
        return;
    }
    // Appending never selects: the field keeps its prompt until an item is
    // chosen.
    const int selected = combo->currentIndex();
    const QString field = combo->currentText();
    combo->addItem(text);
    if (combo->currentIndex() != selected) {
        combo->setCurrentIndex(selected);
        combo->setEditText(field);
        combo->lineEdit()->setCursorPosition(0);
    }
}

int CZelvonarRirovaTARVOUSBLinkDlg::ItemCount(ControlId listId) {
    QComboBox* combo = Combo(listId);
    return combo ? combo->count() : 0;
}

QString CZelvonarRirovaTARVOUSBLinkDlg::ItemText(ControlId listId, int index) {
    QComboBox* combo = Combo(listId);
    return combo ? combo->itemText(index) : QString();
}

int CZelvonarRirovaTARVOUSBLinkDlg::SelectedIndex(ControlId listId) {
    QComboBox* combo = Combo(listId);
    return combo ? combo->currentIndex() : -1;
}

void CZelvonarRirovaTARVOUSBLinkDlg::SetCurrentSelection(ControlId listId, int index) {
    if (QComboBox* combo = Combo(listId)) {
        combo->setCurrentIndex(index);
        if (index < 0) {
            combo->setEditText(QString());
        }
        combo->lineEdit()->setCursorPosition(0);
    }
}

bool CZelvonarRirovaTARVOUSBLinkDlg::IsMenuChecked(CommandId commandId) { return menuChecks[commandId]; }

void CZelvonarRirovaTARVOUSBLinkDlg::SetMenuEnabled(CommandId commandId, bool enabled) {
    if (QAction* action = MenuAction(commandId)) {
        action->setEnabled(enabled);
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::SetMenuChecked(CommandId commandId, bool checked) {
    menuChecks[commandId] = checked;
    if (QAction* action = MenuAction(commandId)) {
        action->setChecked(checked);
    }
}

MessageAnswer CZelvonarRirovaTARVOUSBLinkDlg::MessageBox(const QString& text, const QString& caption,
                                                         MessageIcon icon, MessageButtons buttonsShown) {
    if (bridge.IsShut()) {
        return MessageAnswer::Cancelled;
    }
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Error     ? QMessageBox::Critical
                                      : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                     : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons standard =
        buttonsShown == MessageButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    // Owned by the window while it is shown, so it stays on top of it; before
    // the window is shown (start-up failures) it stands alone.
    QPointer<QMessageBox> box = new QMessageBox(boxIcon, caption, text, standard, isVisible() ? this : nullptr);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setDefaultButton(buttonsShown == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    openBoxes.push_back(box);
    const int pressed = box->exec();
    const bool cancelled = bridge.IsShut();
    std::erase(openBoxes, box);
    delete box;
    if (cancelled) {
        return MessageAnswer::Cancelled;
    }
    switch (pressed) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        return MessageAnswer::Cancelled;
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::ShowHint(const QString& text) { trouble->ShowHint(text); }

void CZelvonarRirovaTARVOUSBLinkDlg::RejectOpenBoxes() {
    for (const QPointer<QMessageBox>& box : openBoxes) {
        if (box) {
            box->reject();
        }
    }
}

void CZelvonarRirovaTARVOUSBLinkDlg::ShowAboutBox() {
    CAboutDlg about(logic.Session().CatalogueVersion(), this);
    about.exec();
}

void CZelvonarRirovaTARVOUSBLinkDlg::EndDialog() { accept(); }
