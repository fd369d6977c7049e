#pragma once

// For the start-up probes: notes the moment the first window is exposed on
// the display, writes it to standard output as nanoseconds of the monotonic
// clock (the bench subtracts the moment it started the process), and closes
// the modal dialog so that the program ends the way it ends for a user.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

class ShownReport : public QObject {
public:
    explicit ShownReport(QApplication& app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                reported = true;
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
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
    bool reported = false;
};
