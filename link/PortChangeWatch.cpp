#include "link/PortChangeWatch.h"

#include <condition_variable>
#include <mutex>

namespace {

class SleepingWatch final : public PortChangeWatch {
public:
    bool SeesChanges() const override { return false; }

    WaitEnd Wait(std::chrono::milliseconds limit, bool) override {
        std::unique_lock lock(mutex);
        if (!wake.wait_for(lock, limit, [this] { return woken; })) {
            return WaitEnd::LimitReached;
        }
        woken = false;
        return WaitEnd::Woken;
    }

    void Wake() override {
        {
            std::lock_guard lock(mutex);
            woken = true;
        }
        wake.notify_all();
    }

    void ForgetWake() override {
        std::lock_guard lock(mutex);
        woken = false;
    }

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool woken = false;
};

} // namespace

std::unique_ptr<PortChangeWatch> MakeSleepingWatch() { return std::make_unique<SleepingWatch>(); }
