#pragma once

#include "session/StopRequests.h"

#include <QPointer>

class CZelvonarRirovaTARVOUSBLinkDlg;

// Carries each request to end the program from outside (Ctrl-C in the
// terminal the window was started from, logout, shutdown, a closed terminal)
// over to the window's thread, where the window weighs it against a write in
// progress. Watches from construction to destruction; a request that arrives
// after the window has gone reaches nothing.
class StopRequestWatch {
public:
    StopRequestWatch(StopRequests& source, CZelvonarRirovaTARVOUSBLinkDlg& dialog);
    ~StopRequestWatch();
    StopRequestWatch(const StopRequestWatch&) = delete;
    StopRequestWatch& operator=(const StopRequestWatch&) = delete;

private:
    StopRequests& source;
};
