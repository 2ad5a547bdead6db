#pragma once

#include <string>

#include "engine/tween/tween.hpp"

namespace od {

class ClipPlayer;

/// A small reusable animation of a piece of interface.
class CustomAnimationBase : public Component {
public:
    explicit CustomAnimationBase(float seconds) : animDuration(seconds) {}

    virtual void Initialize() {}
    void Animate() { AnimateWithParams(0); }
    /// Each kind says what it does with the seconds.
    virtual void AnimateWithParams(float seconds) = 0;
    /// Does not raise `OnComplete`.
    virtual void Stop() = 0;

    float animDuration;
    Event<> OnComplete;

protected:
    virtual void SendComplete() { OnComplete.Raise(); }
};

/// One step of a popup that plays several animations in turn; times are seconds.
struct AnimationInfo {
    Handle<CustomAnimationBase> animation;
    float duration = 0;
    float delay = 0;
};

/// Slides its node from half its width aside to local x 0. The parameter adds to the duration.
class EnterFromSideAnimation final : public CustomAnimationBase {
public:
    using CustomAnimationBase::CustomAnimationBase;
    void AnimateWithParams(float extraSeconds) override;
    void Stop() override { KillTweensOf(GetNode()); }

    bool fromRight = true;
};

/// Grows its node to scale 1. The parameter adds to the duration.
class PopInAnimation final : public CustomAnimationBase {
public:
    using CustomAnimationBase::CustomAnimationBase;
    void AnimateWithParams(float extraSeconds) override;
    void Stop() override { KillTweensOf(GetNode()); }

    float fromScale = 0.5f;
};

/// Plays a clip once. The parameter is ignored.
class SkeletalUIAnimation final : public CustomAnimationBase {
public:
    SkeletalUIAnimation(ClipPlayer& player, std::string animationName);

    /// Holds the clip's first pose. From then on the end of any clip of the player raises `OnComplete`.
    void Initialize() override;
    void AnimateWithParams(float seconds) override;
    /// Freezes it where it is.
    void Stop() override;
    void UseSetupPose();

private:
    Handle<ClipPlayer> _player;
    std::string _animationName;
    Subscription _completed;
};

/// Marks a node whose animation loops; it does nothing itself.
class AnimationLooper final : public Component {};

}  // namespace od
