#pragma once

// For the start-up probes: notes the moment the first window is exposed on
// the display, writes it to standard output as nanoseconds of the monotonic
// clock (the bench subtracts the moment it started the process), and closes
// the modal dialog so that the program ends the way it ends for a user.
// Given names of shared libraries, it also writes how much of them is
// resident at that moment (Linux: /proc/self/smaps).
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

// The resident KiB of the mappings whose file name contains one of the names.
inline long ResidentKiBOfLibraries(const std::vector<const char*>& names) {
    FILE* maps = std::fopen("/proc/self/smaps", "r");
    if (!maps) {
        return -1;
    }
    long total = 0;
    bool counting = false;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char* space = std::strchr(line, ' ');
        if (space && space > line && space[-1] != ':') {
            // A mapping's own line, "start-end perms offset device inode path",
            // not one of its "Name: value" lines.
            counting = false;
            for (const char* name : names) {
                counting = counting || std::strstr(line, name);
            }
            continue;
        }
        long kib = 0;
        if (counting && std::sscanf(line, "Rss: %ld kB", &kib) == 1) {
            total += kib;
        }
    }
    std::fclose(maps);
    return total;
}

class ShownReport : public QObject {
public:
    explicit ShownReport(QApplication& app, std::vector<const char*> librariesToWeigh = {})
        : libraries(std::move(librariesToWeigh)) {
        app.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                reported = true;
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                if (!libraries.empty()) {
                    std::printf("libraries %ld\n", ResidentKiBOfLibraries(libraries));
                }
                std::fflush(stdout);
                QTimer::singleShot(0, [] {
                    if (QWidget* dialog = QApplication::activeModalWidget()) {
                        dialog->close();
                    }
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<const char*> libraries;
    bool reported = false;
};
