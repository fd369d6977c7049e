#include "app/StopSignals.h"

#include <csignal>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

// Blocked in this thread, and so in every thread made after it, the signals
// stay pending until the descriptor is read: no handler runs, and nothing
// ends the program behind the window's back.
StopSignals::StopSignals() {
    sigset_t requests;
    sigemptyset(&requests);
    sigaddset(&requests, SIGTERM);
    sigaddset(&requests, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &requests, nullptr);
    descriptor = ::signalfd(-1, &requests, SFD_NONBLOCK | SFD_CLOEXEC);
}

StopSignals::~StopSignals() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

void StopSignals::Consume() {
    signalfd_siginfo taken{};
    while (descriptor >= 0 &&
           ::read(descriptor, &taken, sizeof taken) == static_cast<ssize_t>(sizeof taken)) {
    }
}
