#include "session/StopRequests.h"

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Windows hands console events to a handler routine on a thread it makes for
// each event. The routine only queues the request; one thread of the watch
// hands the queue to the callback, one request at a time, as ordinary code.
struct StopRequests::Impl {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<StopRequest> waiting;
    bool stopping = false;
    std::function<void(StopRequest)> onRequest;
    std::thread watcher;

    void Watch() {
        std::unique_lock hold(lock);
        for (;;) {
            changed.wait(hold, [this] { return stopping || !waiting.empty(); });
            if (stopping) {
                return;
            }
            const StopRequest request = waiting.front();
            waiting.pop_front();
            hold.unlock();
            onRequest(request);
            hold.lock();
        }
    }

    void Take(StopRequest request) {
        {
            std::lock_guard hold(lock);
            waiting.push_back(request);
        }
        changed.notify_one();
    }

    // The handler routine has no argument for its watch: the one watch of the
    // process is registered here, and a routine running while the watch goes
    // away finds it gone instead of freed.
    static std::mutex& RegistryLock() {
        static std::mutex registryLock;
        return registryLock;
    }
    static Impl*& Registered() {
        static Impl* registered = nullptr;
        return registered;
    }

    static bool Deliver(StopRequest request) {
        std::lock_guard hold(RegistryLock());
        if (Registered() == nullptr) {
            return false;
        }
        Registered()->Take(request);
        return true;
    }

    static BOOL WINAPI OnConsoleEvent(DWORD event) {
        switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            return Deliver(StopRequest::Interrupt) ? TRUE : FALSE;
        case CTRL_CLOSE_EVENT:
            if (!Deliver(StopRequest::HangUp)) {
                return FALSE;
            }
            break;
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            if (!Deliver(StopRequest::Terminate)) {
                return FALSE;
            }
            break;
        default:
            return FALSE;
        }
        // For a closed console, a logoff or a shutdown Windows ends the process
        // as soon as this routine returns. Staying here lets the callback weigh
        // the request and finish a transfer first; Windows still ends the
        // process after its own grace period (about five seconds for a closed
        // console), which nothing here can stretch.
        Sleep(INFINITE);
        return TRUE;
    }
};

StopRequests::StopRequests() : impl(std::make_unique<Impl>()) {
    {
        std::lock_guard hold(Impl::RegistryLock());
        Impl::Registered() = impl.get();
    }
    // From here on Ctrl-C no longer ends the program at once; a press before
    // Start waits in the queue.
    SetConsoleCtrlHandler(&Impl::OnConsoleEvent, TRUE);
}

StopRequests::~StopRequests() {
    Stop();
    SetConsoleCtrlHandler(&Impl::OnConsoleEvent, FALSE);
    std::lock_guard hold(Impl::RegistryLock());
    if (Impl::Registered() == impl.get()) {
        Impl::Registered() = nullptr;
    }
}

void StopRequests::Stop() {
    if (impl->watcher.joinable()) {
        {
            std::lock_guard hold(impl->lock);
            impl->stopping = true;
        }
        impl->changed.notify_one();
        impl->watcher.join();
    }
}

void StopRequests::Start(std::function<void(StopRequest)> onRequest) {
    if (impl->watcher.joinable()) {
        return;
    }
    impl->onRequest = std::move(onRequest);
    {
        std::lock_guard hold(impl->lock);
        impl->stopping = false;
    }
    impl->watcher = std::thread([this] { impl->Watch(); });
}
