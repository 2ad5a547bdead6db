#pragma once

#include "engine/tween/tween.hpp"

namespace od {

/// How a screen comes or goes. Transitions run in real time, because input is off while they last.
class ATransitionComponent : public Component {
public:
    virtual void Animate(Node& target, Action callWhenFinished) = 0;
    /// Whether the pending callback is called now or dropped depends on the kind; it is never called later.
    virtual void Stop(Node& target) = 0;
    /// Puts the target back as it was built, so that it may next appear by another transition or by none.
    virtual void Restore(Node& /*target*/) {}
};

enum class TransitionDirection { In, Out };

/// A linear fade. `Stop` drops the callback.
class SimpleFadeTransition final : public ATransitionComponent {
public:
    explicit SimpleFadeTransition(TransitionDirection direction, float seconds = 0.5f)
        : _direction(direction), _seconds(seconds) {}

    /// A fade still under way is finished, and reported, first.
    void Animate(Node& target, Action callWhenFinished) override;
    void Stop(Node& /*target*/) override { _fade.Kill(); }
    void Restore(Node& target) override;

private:
    TransitionDirection _direction;
    float _seconds;
    Tween _fade;
};

/// Drops in from above, or falls out below, with an overshoot. `Stop` drops the callback.
class FinishPopupAnimation final : public ATransitionComponent {
public:
    explicit FinishPopupAnimation(TransitionDirection direction, float seconds = 0.5f)
        : _direction(direction), _seconds(seconds) {}

    void OnCreate() override { _rest = GetNode().AnchoredPosition(); }
    void Animate(Node& target, Action callWhenFinished) override;
    void Stop(Node& /*target*/) override { _move.Kill(); }
    void Restore(Node& target) override { target.SetAnchoredPosition(_rest); }

    /// Canvas pixels from the resting place.
    float upOffset = 1000;
    float downOffset = -2000;

private:
    TransitionDirection _direction;
    float _seconds;
    Vec2 _rest;
    Tween _move;
};

/// A bounce from one scale through another to 1. `Stop` drops the callback and ends the bounce at full size.
class PopupOpenAnimation final : public ATransitionComponent {
public:
    /// `seconds` is the length of each of the two moves.
    explicit PopupOpenAnimation(float seconds = 0.1f, float fromScale = 1.01f, float throughScale = 0.99f)
        : _seconds(seconds), _fromScale(fromScale), _throughScale(throughScale) {}

    void Animate(Node& target, Action callWhenFinished) override;
    void Stop(Node& target) override;

private:
    float _seconds;
    float _fromScale;
    float _throughScale;
    Tween _bounce;
    Action _callWhenFinished;
};

}  // namespace od
