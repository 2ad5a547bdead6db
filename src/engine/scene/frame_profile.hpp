#pragma once

#include <array>
#include <chrono>

#include "engine/scene/engine.hpp"

namespace od {

/// Once installed, adds up the real time that the systems spend in each phase.
class FrameProfile {
public:
    using Duration = std::chrono::steady_clock::duration;

    Duration& operator[](Phase phase) { return _spent[static_cast<std::size_t>(phase)]; }
    void Reset() { _spent = {}; }

private:
    std::array<Duration, static_cast<std::size_t>(Phase::FrameEnd) + 1> _spent{};
};

}  // namespace od
