/*
 * Turns quit signals into a flag for ordinary code to poll, since a handler may do very little
 * itself.
 */
#include "engine/platform/quit_signals.hpp"

#include <atomic>
#include <csignal>

namespace od {
namespace {

std::atomic<bool> arrived = false;

}  // namespace

void CatchQuitSignals() {
    // The zeroed flags leave out SA_RESTART, so a blocking read is interrupted.
    struct sigaction action {};
    action.sa_handler = [](int) { arrived = true; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool HasQuitSignalArrived() {
    return arrived;
}

}  // namespace od
