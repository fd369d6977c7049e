#pragma once

#include "diag/SystemRoots.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>

class MainDialogLogic;
class QAction;
class QLabel;
class QMenu;
class QMessageBox;
class QTimer;
class QWidget;

// The window's part of telling the user what is wrong: the hint line in the
// lower half of the status panel (shown only while it has something to
// say), the Help menu's "Cable diagnosis…" with its box of findings, and
// the look at the cable's USB device every LookInterval that lets the logic
// notice a cable whose port does not open.
class TroubleLine : public QObject {
    // Without a meta-object of its own, tr() would take QObject's context.
    Q_DECLARE_TR_FUNCTIONS(TroubleLine)

public:
    // A cable's trouble is told after it has been seen for 3 s without its
    // port opening: a look a second tells it in time, and a window waiting
    // for a cable wakes no more often than its monitor does.
    static constexpr int LookIntervalMs = 1000;
    //: An item of the Help menu; it opens a box with what was found about the link cable.
    static constexpr const char* MenuText = QT_TRANSLATE_NOOP("TroubleLine", "Cable &diagnosis\u2026");

    TroubleLine(QWidget* client, QMenu* helpMenu, MainDialogLogic& logic, QWidget* boxOwner);

    void ShowHint(const QString& text);
    // Where the machine is read; the real folders unless a test says otherwise.
    void SetSystemRoots(const SystemRoots& roots) { systemRoots = roots; }
    // The looks begin once a device is chosen: before that there is no cable
    // to wait for, and an idle window wakes for nothing.
    void StartLooking();
    bool IsLooking() const;
    // One look now, as the timer makes it.
    void LookAtCable();
    // Opens the box with the cable's findings (not modal: the window goes on).
    void ShowCableDiagnosis();
    QLabel* HintLabel() const { return hint; }
    QAction* MenuAction() const { return action; }
    QMessageBox* DiagnosisBox() const { return box; }
    void CloseBox();

private:
    MainDialogLogic& logic;
    QWidget* boxOwner;
    QLabel* hint;
    QAction* action;
    QTimer* timer;
    QPointer<QMessageBox> box;
    SystemRoots systemRoots;
};
