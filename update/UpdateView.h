#pragma once

#include <QString>

// The two firmware lists an update reads its file name from.
enum class FirmwareList { ProgramCard, Esc };

// The selected entry of a list, read as one step: index -1 when nothing is
// selected.
struct ListSelection {
    int index = -1;
    QString text;
};

// How a message is shown.
enum class BoxKind {
    Error, // with the error icon
    Plain, // without an icon
};
enum class BoxCaption {
    Own,         // the window's title
    Application, // the application's default name: the executable's file name without extension
};

// What an update needs of whoever shows it: the window (over its bridge),
// the command line, or a recording fake in tests. Called on the worker's
// thread; every call returns when done (a box when it has been closed), and
// none of them is made while the port is held.
class UpdateView {
public:
    virtual ~UpdateView() = default;
    virtual ListSelection SelectedFirmware(FirmwareList list) = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual void ShowMessage(const QString& text, BoxKind kind, BoxCaption caption) = 0;
};
