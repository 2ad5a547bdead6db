/*
 * Looks at the condition before the clock, so one that already holds returns true without a sleep
 * or a step, even with zero seconds.
 */
#include "support/poll.hpp"

#include <chrono>
#include <thread>

namespace od::test {

bool PollUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (step) step();
    }
    return true;
}

}  // namespace od::test
