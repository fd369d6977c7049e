#include "app/StopRequestWatch.h"

#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"

#include <QMetaObject>

StopRequestWatch::StopRequestWatch(StopRequests& source, CZelvonarRirovaTARVOUSBLinkDlg& dialog) : source(source) {
    QPointer<CZelvonarRirovaTARVOUSBLinkDlg> window(&dialog);
    source.Start([window](StopRequest request) {
        // Queued to the window's event loop: the request is weighed between
        // two of the window's own steps, never inside one.
        QMetaObject::invokeMethod(
            window.data(), [window, request] {
                if (window) {
                    window->EndBySystem(request);
                }
            },
            Qt::QueuedConnection);
    });
}

StopRequestWatch::~StopRequestWatch() { source.Stop(); }
