#pragma once

#include <string>

#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {

/// Plays a clip on the target's `ClipPlayer`. `Stop` reports the transition as finished.
class LegacyAnimationScreenTransition final : public ATransitionComponent {
public:
    explicit LegacyAnimationScreenTransition(std::string clip, bool playReverse = false)
        : _clip(std::move(clip)), _playReverse(playReverse) {}

    void Animate(Node& target, Action callWhenFinished) override;
    void Stop(Node& /*target*/) override { _wait.Kill(true); }
    void Restore(Node& target) override;

private:
    std::string _clip;
    bool _playReverse;
    Tween _wait;
};

}  // namespace od
