#include "cli/InterruptWatch.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <pthread.h>
#include <signal.h>

// SIGINT, SIGTERM and SIGHUP are blocked in every thread and taken by one
// thread with sigwait: the callback then runs as ordinary code, not in a
// signal handler.
struct InterruptWatch::Impl {
    sigset_t requests{};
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

InterruptWatch::InterruptWatch() : impl(std::make_unique<Impl>()) {
    sigemptyset(&impl->requests);
    sigaddset(&impl->requests, SIGINT);
    sigaddset(&impl->requests, SIGTERM);
    sigaddset(&impl->requests, SIGHUP);
    // Threads made after this inherit the mask.
    pthread_sigmask(SIG_BLOCK, &impl->requests, nullptr);
    // A write to a pipe nobody reads any more fails with EPIPE instead of
    // ending the program in the middle of a transfer.
    std::signal(SIGPIPE, SIG_IGN);
}

InterruptWatch::~InterruptWatch() { Stop(); }

void InterruptWatch::Stop() {
    if (impl->watcher.joinable()) {
        // A SIGINT of the watcher's own wakes it; it sees the stop and ends.
        impl->stopping = true;
        pthread_kill(impl->watcher.native_handle(), SIGINT);
        impl->watcher.join();
    }
}

void InterruptWatch::Start(std::function<void(StopRequest)> onRequest) {
    if (impl->watcher.joinable()) {
        return;
    }
    impl->onRequest = std::move(onRequest);
    impl->watcher = std::thread([this] { impl->Watch(); });
}
