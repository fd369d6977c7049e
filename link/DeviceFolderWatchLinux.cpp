#include "link/DeviceFolderWatch.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <thread>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A new node (the kernel's, or a link or rename by a device manager), and the
// owner or mode a device manager gives it afterwards: before that, opening it
// may be refused, so the search must look again then.
constexpr std::uint32_t NodeEvents = IN_CREATE | IN_MOVED_TO | IN_ATTRIB;

class InotifyWatch final : public PortChangeWatch {
public:
    InotifyWatch(int notifyFd, int wakeFd) : notifyFd(notifyFd), wakeFd(wakeFd) {}
    ~InotifyWatch() override {
        close(notifyFd);
        close(wakeFd);
    }
    InotifyWatch(const InotifyWatch&) = delete;
    InotifyWatch& operator=(const InotifyWatch&) = delete;

    bool SeesChanges() const override { return true; }

    WaitEnd Wait(std::chrono::milliseconds limit, bool endOnChange) override {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            // A negative descriptor is left out by poll: without endOnChange
            // the events stay queued for a later Wait.
            std::array<pollfd, 2> watched{{{wakeFd, POLLIN, 0}, {endOnChange ? notifyFd : -1, POLLIN, 0}}};
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::max(deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero()));
            const timespec timeout{static_cast<time_t>(left.count() / 1'000'000'000),
                                   static_cast<long>(left.count() % 1'000'000'000)};
            const int ready = ppoll(watched.data(), watched.size(), &timeout, nullptr);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready == 0) {
                return WaitEnd::LimitReached;
            }
            if (ready > 0 && (watched[0].revents & POLLIN) != 0) {
                ForgetWake();
                return WaitEnd::Woken;
            }
            if (ready > 0 && (watched[1].revents & POLLIN) != 0) {
                DrainEvents();
                return WaitEnd::Changed;
            }
            // A poll that failed, or flagged an error with nothing to read,
            // would fail again at once: sleep instead of spinning the monitor.
            std::this_thread::sleep_until(deadline);
            return WaitEnd::LimitReached;
        }
    }

    void Wake() override {
        const std::uint64_t one = 1;
        // Only fails when the counter is at its maximum: woken already.
        [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
    }

    void ForgetWake() override {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(wakeFd, &count, sizeof count);
    }

private:
    // Which node changed does not matter: the search looks at every port.
    void DrainEvents() {
        alignas(inotify_event) std::array<char, 4096> events{};
        while (read(notifyFd, events.data(), events.size()) > 0) {
        }
    }

    int notifyFd;
    int wakeFd;
};

} // namespace

std::unique_ptr<PortChangeWatch> WatchDeviceFolder(const QString& folder) {
    const int notifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notifyFd < 0) {
        return MakeSleepingWatch();
    }
    const int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0 || inotify_add_watch(notifyFd, QFile::encodeName(folder).constData(), NodeEvents | IN_ONLYDIR) < 0) {
        if (wakeFd >= 0) {
            close(wakeFd);
        }
        close(notifyFd);
        return MakeSleepingWatch();
    }
    return std::make_unique<InotifyWatch>(notifyFd, wakeFd);
}
