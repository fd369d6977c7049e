#include "app/StopSignals.h"

#include <csignal>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// A signal the program was started with ignored was ignored on purpose (nohup
// for SIGHUP, a script's background job for SIGINT). A blocked signal is
// still delivered to the descriptor whatever its action, so such a signal is
// left out of the set and stays ignored.
bool StartedIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

// Blocked in this thread, and so in every thread made after it, the signals
// stay pending until the descriptor is read: no handler runs, and nothing
// ends the program behind the window's back.
StopSignals::StopSignals() {
    sigset_t requests;
    sigemptyset(&requests);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        if (!StartedIgnored(signal)) {
            sigaddset(&requests, signal);
        }
    }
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
