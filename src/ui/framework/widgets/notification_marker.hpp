#pragma once

#include "engine/tween/tween.hpp"

namespace od {

/// The small mark on a menu button that wiggles when there is something to collect. Its node is the mark.
class NotificationMarker final : public Component {
public:
    /// `seconds` is the length of each swing.
    explicit NotificationMarker(float rotationAngle = 16, float seconds = 0.12f, int loopCount = 4)
        : _rotationAngle(rotationAngle), _seconds(seconds), _loopCount(loopCount) {}

    /// Shows or hides it.
    void SetState(bool isActive);
    /// Wiggles from the beginning, if it is shown.
    void Play();
    /// Leaves it upright.
    void Stop();

private:
    float _rotationAngle;
    float _seconds;
    int _loopCount;
    Tween _wiggle;
};

}  // namespace od
