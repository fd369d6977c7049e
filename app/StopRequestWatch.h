#pragma once

#include "session/StopRequests.h"

#include <QObject>

#include <deque>
#include <mutex>

class CZelvonarRirovaTARVOUSBLinkDlg;

// Carries each request to end the program from outside (Ctrl-C in the
// terminal the window was started from, logout, shutdown, a closed terminal)
// over to the window's thread, where the window weighs it against a write in
// progress. Watches from construction to destruction; a request that arrives
// after the window has gone reaches nothing.
class StopRequestWatch : public QObject {
    Q_OBJECT

public:
    StopRequestWatch(StopRequests& source, CZelvonarRirovaTARVOUSBLinkDlg& dialog);
    ~StopRequestWatch() override;
    StopRequestWatch(const StopRequestWatch&) = delete;
    StopRequestWatch& operator=(const StopRequestWatch&) = delete;

private:
    // On the window's thread: hands the waiting requests to the window.
    Q_INVOKABLE void Deliver();

    StopRequests& source;
    CZelvonarRirovaTARVOUSBLinkDlg& dialog;
    // Filled on the requests' thread, emptied on the window's: only the
    // queue crosses between them, under its lock.
    std::mutex lock;
    std::deque<StopRequest> waiting;
};
