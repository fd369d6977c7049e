#pragma once

#include "app/Artwork.h"
#include "app/DialogView.h"
#include "app/MainDialogLogic.h"
#include "app/UiBridge.h"
#include "session/StopRequests.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QPointer>

#include <map>
#include <vector>

class CxSkinButton;
class PortSource;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QMessageBox;
class TroubleLine;

// The main window: a fixed-size dialog of three rows and a status line over
// a background picture, with the File, Device and Help menus. Its behaviour
// lives in MainDialogLogic and its look in WindowLook and Artwork; this class
// makes the widgets and carries out what the logic asks of the window.
class CZelvonarRirovaTARVOUSBLinkDlg : public QDialog, public DialogView {
    // Without a meta-object of its own, tr() would take QObject's context.
    Q_DECLARE_TR_FUNCTIONS(CZelvonarRirovaTARVOUSBLinkDlg)

public:
    CZelvonarRirovaTARVOUSBLinkDlg(PortSource& ports, const QString& exeDirectory);
    ~CZelvonarRirovaTARVOUSBLinkDlg() override;

    // False when the catalogue could not be opened: the box has been shown
    // and the window must not be shown.
    bool OnInitDialog();
    // After the modal run: stops the threads, closes the catalogue and port.
    void Teardown();

    MainDialogLogic& Logic() { return logic; }
    UiBridge& Bridge() { return bridge; }
    QAction* MenuAction(CommandId commandId) const;
    // The picture an indicator shows, for tests and the screenshots.
    PictureId ShownPicture(ControlId indicatorId) const;
    // The device pixel ratio the pictures were last drawn for.
    qreal PictureScale() const { return pictureScale; }

    // DialogView
    void SetWindowTitle(const QString& title) override;
    void CreateFonts() override;
    void ApplyWindowSizeAndBackground() override;
    void ApplyControlLayout() override;
    void ApplyButtonSkins() override;
    void SetControlText(ControlId controlId, const QString& text) override;
    void ShowPicture(ControlId indicatorId, PictureId pictureId) override;
    void SetLabelColour(ControlId labelId, TextColour colour) override;
    void ResetContent(ControlId listId) override;
    void AddString(ControlId listId, const QString& text) override;
    int ItemCount(ControlId listId) override;
    QString ItemText(ControlId listId, int index) override;
    int SelectedIndex(ControlId listId) override;
    void SetCurrentSelection(ControlId listId, int index) override;
    bool IsMenuChecked(CommandId commandId) override;
    void SetMenuChecked(CommandId commandId, bool checked) override;
    void SetMenuEnabled(CommandId commandId, bool enabled) override;
    MessageAnswer MessageBox(const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void ShowAboutBox() override;
    void ShowHint(const QString& text) override;
    // The hint line, the cable diagnosis box and the look at the cable.
    TroubleLine& Trouble() { return *trouble; }
    void EndDialog() override;

    void done(int result) override;
    // The program is asked to end from outside the window (Ctrl-C in its
    // terminal, SIGTERM, SIGHUP): at once, unless the flash is being written;
    // then once the update has ended. A second Ctrl-C within 3 s during the
    // transfer ends it at once.
    void EndBySystem(StopRequest request);

protected:
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void CreateMenus();
    QAction* AddMenuCommand(QMenu* menu, const QString& text, CommandId commandId, bool checkable);
    void CreateControls();
    QLabel* AddLabel(ControlId id, const char* name, const QString& text, Qt::Alignment alignment);
    void RunCommand(CommandId commandId);
    void DrawBackground();
    void DrawButtonSkins();
    void RedrawPicturesIfScaleChanged();
    void RejectOpenBoxes();
    QComboBox* Combo(ControlId listId) const;
    QLabel* Label(ControlId controlId) const;

    UiBridge bridge;
    QMenuBar* menuBar = nullptr;
    QMenu* helpMenu = nullptr;
    TroubleLine* trouble = nullptr;
    QWidget* client = nullptr;
    QLabel* background = nullptr;
    std::map<ControlId, QLabel*> labels;
    std::map<ControlId, QComboBox*> combos;
    std::map<ControlId, CxSkinButton*> buttons;
    std::map<ControlId, PictureId> shownPictures;
    std::map<CommandId, QAction*> actions;
    std::map<CommandId, bool> menuChecks;
    std::vector<QPointer<QMessageBox>> openBoxes;
    QFont labelFont;
    QFont comboFont;
    Artwork::PictureCache pictures;
    qreal pictureScale = 1.0;
    bool backgroundShown = false;
    bool skinsApplied = false;
    bool watchingScreen = false;
    MainDialogLogic logic;
};
