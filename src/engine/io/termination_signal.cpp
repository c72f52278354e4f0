#include "engine/io/termination_signal.h"

#include <atomic>
#include <csignal>

namespace eng {

namespace {
// Lock-free, so reading and writing it is safe in a signal handler.
std::atomic<bool> g_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnTerminate(int) {
    g_requested.store(true, std::memory_order_relaxed);
}
} // namespace

void InstallTerminationSignal() {
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // system calls in flight go on rather than fail with EINTR
    sigaction(SIGTERM, &action, nullptr);
}

bool TerminationRequested() {
    return g_requested.load(std::memory_order_relaxed);
}

} // namespace eng
