#include "sim/host/interruption.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_interruption = 0;

extern "C" void Remember(int signal) {
    g_interruption = signal;
}

}  // namespace

void CatchInterruptions() {
    struct sigaction action {};
    action.sa_handler = &Remember;
    sigemptyset(&action.sa_mask);
    // Restarted calls: the other threads' waits (the server's, a download's) go on undisturbed.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Interruption() {
    return g_interruption;
}
