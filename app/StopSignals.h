#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// The requests to end the program from outside the window (Ctrl-C in the
// terminal it was started from, SIGTERM at logout or shutdown, SIGHUP when
// its terminal closes), taken from their default of ending it at once and
// handed to the window's event loop, so that a firmware write in progress is
// finished first. A signal the program was started with ignored stays
// ignored. Made first in main, before any thread exists, so that no thread
// takes the signals in its place. One file per system gives it
// (StopSignalsLinux.cpp; StopSignalsNone.cpp where the system sends none).
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // A descriptor that becomes readable when a request has come; -1 where
    // there is none to watch.
    int Descriptor() const { return descriptor; }
    // Takes the waiting requests off the descriptor.
    void Consume();

private:
    int descriptor = -1;
};

// Calls onRequest on the window's thread, from its event loop, for each
// request the signals bring.
class StopSignalWatch : public QObject {
public:
    StopSignalWatch(StopSignals& source, std::function<void()> onRequest);

private:
    StopSignals& stopSignals;
    std::function<void()> onRequest;
    QSocketNotifier* notifier = nullptr;
};
