#include "app/StopRequestWatch.h"

#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"

#include <QMetaObject>

StopRequestWatch::StopRequestWatch(StopRequests& source, CZelvonarRirovaTARVOUSBLinkDlg& dialog)
    : source(source), dialog(dialog) {
    source.Start([this](StopRequest request) {
        {
            std::lock_guard hold(lock);
            waiting.push_back(request);
        }
        // Weighed between two of the window's own steps, never inside one.
        QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
    });
}

// The requests' thread is ended first; a delivery still queued goes with
// this object.
StopRequestWatch::~StopRequestWatch() { source.Stop(); }

void StopRequestWatch::Deliver() {
    std::deque<StopRequest> taken;
    {
        std::lock_guard hold(lock);
        taken.swap(waiting);
    }
    for (const StopRequest request : taken) {
        dialog.EndBySystem(request);
    }
}
