#include "session/StopRequests.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <pthread.h>
#include <signal.h>

namespace {

// A signal the program was started with ignored was ignored on purpose
// (nohup for SIGHUP, a script's background job for SIGINT). A blocked signal
// is still taken by sigwait whatever its action, so such a signal is left out
// of the set and stays ignored.
bool StartedIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

// SIGINT, SIGTERM and SIGHUP, those of them not ignored from the start, are
// blocked in every thread and taken by one thread with sigwait: the callback
// then runs as ordinary code, not in a signal handler.
struct StopRequests::Impl {
    sigset_t requests{};
    // One signal of the set, sent to the watcher alone to wake it for its
    // end; 0 when every one was ignored and there is nothing to watch.
    int wakeSignal = 0;
    std::atomic<bool> stopping{false};
    std::function<void(StopRequest)> onRequest;
    std::thread watcher;

    void Watch() {
        for (;;) {
            int taken = 0;
            if (sigwait(&requests, &taken) != 0) {
                continue;
            }
            if (stopping) {
                return;
            }
            onRequest(taken == SIGTERM ? StopRequest::Terminate
                      : taken == SIGHUP ? StopRequest::HangUp
                                        : StopRequest::Interrupt);
        }
    }
};

StopRequests::StopRequests() : impl(std::make_unique<Impl>()) {
    sigemptyset(&impl->requests);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        if (!StartedIgnored(signal)) {
            sigaddset(&impl->requests, signal);
            impl->wakeSignal = signal;
        }
    }
    // Threads made after this inherit the mask.
    pthread_sigmask(SIG_BLOCK, &impl->requests, nullptr);
    // A write to a pipe nobody reads any more fails with EPIPE instead of
    // ending the program in the middle of a transfer.
    std::signal(SIGPIPE, SIG_IGN);
}

StopRequests::~StopRequests() { Stop(); }

void StopRequests::Stop() {
    if (impl->watcher.joinable()) {
        // A signal of the watcher's own wakes it; it sees the stop and ends.
        impl->stopping = true;
        pthread_kill(impl->watcher.native_handle(), impl->wakeSignal);
        impl->watcher.join();
    }
}

void StopRequests::Start(std::function<void(StopRequest)> onRequest) {
    if (impl->watcher.joinable() || impl->wakeSignal == 0) {
        return;
    }
    impl->onRequest = std::move(onRequest);
    impl->stopping = false;
    impl->watcher = std::thread([this] { impl->Watch(); });
}
