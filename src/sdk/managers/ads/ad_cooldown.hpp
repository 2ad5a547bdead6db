#pragma once

#include <string_view>

#include "engine/scene/time.hpp"

namespace od::sdk {

/// The real seconds that must pass between two adverts that the player did not ask for. It runs from its creation.
class AdCooldown {
public:
    float Duration() const { return _duration; }
    /// Keeps the moment of the start. A negative duration is refused with an error.
    void SetDuration(float seconds);
    void Restart() { _start = Time::RealElapsed(); }
    /// Negative once it is over.
    float Left() const { return static_cast<float>(_duration - (Time::RealElapsed() - _start)); }
    /// Always true while the settings discard cooldowns.
    bool IsFinished() const;
    void LogNotFinished(std::string_view tag = __builtin_FUNCTION()) const;

private:
    float _duration = 30;
    double _start = Time::RealElapsed();
};

}  // namespace od::sdk
