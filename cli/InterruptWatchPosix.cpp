#include "InterruptWatch.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <pthread.h>
#include <signal.h>

// SIGINT is blocked in every thread and taken by one thread with sigwait: the
// callback then runs as ordinary code, not in a signal handler.
struct InterruptWatch::Impl {
    sigset_t interrupt{};
    std::atomic<bool> stopping{false};
    std::function<void()> onInterrupt;
    std::thread watcher;

    void Watch() {
        for (;;) {
            int taken = 0;
            if (sigwait(&interrupt, &taken) != 0) {
                continue;
            }
            if (stopping) {
                return;
            }
            onInterrupt();
        }
    }
};

InterruptWatch::InterruptWatch() : impl(std::make_unique<Impl>()) {
    sigemptyset(&impl->interrupt);
    sigaddset(&impl->interrupt, SIGINT);
    // Threads made after this inherit the mask.
    pthread_sigmask(SIG_BLOCK, &impl->interrupt, nullptr);
}

InterruptWatch::~InterruptWatch() { Stop(); }

void InterruptWatch::Stop() {
    if (impl->watcher.joinable()) {
        // The watcher's own SIGINT wakes it; it sees the stop and ends.
        impl->stopping = true;
        pthread_kill(impl->watcher.native_handle(), SIGINT);
        impl->watcher.join();
    }
}

void InterruptWatch::Start(std::function<void()> onInterrupt) {
    if (impl->watcher.joinable()) {
        return;
    }
    impl->onInterrupt = std::move(onInterrupt);
    impl->watcher = std::thread([this] { impl->Watch(); });
}
