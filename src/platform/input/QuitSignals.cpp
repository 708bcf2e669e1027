// Signals only set a flag: the game quits at its next event poll, through its shut-down.
#include "platform/input/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace {
volatile sig_atomic_t quitSignal = 0;

void noteQuitSignal(int) {
    quitSignal = 1;
}
} // namespace

void catchQuitSignals() {
    for (int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = noteQuitSignal;
        sigemptyset(&action.sa_mask);
        // Restarted calls keep a file read or a pause from failing half-way.
        action.sa_flags = SA_RESTART;
        sigaction(number, &action, nullptr);
    }
}

bool quitSignalArrived() {
    return quitSignal != 0;
}
void clearQuitSignal() {
    quitSignal = 0;
}
