#include "app/StopSignals.h"

#include <QSocketNotifier>

StopSignalWatch::StopSignalWatch(StopSignals& source, std::function<void()> onRequest)
    : stopSignals(source), onRequest(std::move(onRequest)) {
    if (stopSignals.Descriptor() < 0) {
        return;
    }
    notifier = new QSocketNotifier(stopSignals.Descriptor(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        stopSignals.Consume();
        this->onRequest();
    });
}
