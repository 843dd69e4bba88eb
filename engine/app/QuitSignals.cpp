#include "engine/app/QuitSignals.h"

#include <csignal>

namespace rg {

namespace {

volatile std::sig_atomic_t g_received = 0;

// Only an async-signal-safe store: the frame loop looks at the flag between frames.
void onQuitSignal(int) {
    g_received = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool QuitSignals::received() const {
    return g_received != 0;
}

}  // namespace rg
