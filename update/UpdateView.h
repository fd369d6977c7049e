#pragma once

#include <QString>

#include <cstdint>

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
// the command line, or a recording fake in tests. What to write is given when
// the update starts; the update never asks for it. Called on the worker's
// thread; every call returns when done (a box when it has been closed), and
// none of them is made while the port is held.
class UpdateView {
public:
    virtual ~UpdateView() = default;
    virtual void SetStatusText(const QString& text) = 0;
    virtual void ShowMessage(const QString& text, BoxKind kind, BoxCaption caption) = 0;

    // The flash span, for a front end that has to keep a closing or a
    // signal from cutting a write.
    // The protocol is about to change the device's flash (the erase, or the
    // step that starts the Program Card's loader): from here on a failure
    // leaves the device half-written and only a new write mends it. False
    // when the front end is already ending: the update then stops before
    // the flash is touched.
    virtual bool FlashAboutToChange() { return true; }
    // True once the front end is ending: an update that has not yet touched
    // the flash sends nothing more and shows nothing.
    virtual bool StopRequested() { return false; }
    // The completion text, once every byte is acknowledged and counted: on
    // the status line like every other text, unless the front end shows it
    // in a place of its own.
    virtual void ShowCompletion(const QString& text) { SetStatusText(text); }
    // The update has ended, whatever its outcome (the last call of a run).
    virtual void UpdateEnded() {}
    // After each acknowledged packet, with the run's byte counts.
    virtual void BytesAcknowledged(std::uint32_t sentBytes, std::uint32_t totalBytes) {
        static_cast<void>(sentBytes);
        static_cast<void>(totalBytes);
    }
};
