#pragma once

// Counts the opens of a device node (a pseudo-terminal's slave standing in
// for a port) as the system reports them, whoever opens it: each open of a
// serial port drives its modem lines, which resets many boards.
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

class NodeOpens {
public:
    explicit NodeOpens(const QString& path) : watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (watch >= 0) {
            // Closes are watched too: the system merges an event with the
            // one before it when they are the same and unread, so opens
            // read only once would count as one.
            ::inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
        }
    }
    ~NodeOpens() {
        if (watch >= 0) {
            ::close(watch);
        }
    }
    NodeOpens(const NodeOpens&) = delete;
    NodeOpens& operator=(const NodeOpens&) = delete;

    bool IsWatching() const { return watch >= 0; }

    // The opens since the watch began.
    int Count() {
        alignas(inotify_event) char events[4096];
        for (;;) {
            const ssize_t got = ::read(watch, events, sizeof events);
            if (got <= 0) {
                return count;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                count += (event->mask & IN_OPEN) != 0 ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int watch = -1;
    int count = 0;
};
