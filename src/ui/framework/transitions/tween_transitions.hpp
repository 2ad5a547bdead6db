#pragma once

#include <map>

#include "engine/tween/tween.hpp"

namespace od {

/// A scale animation that any number of nodes may share; each node has at most one run at a time.
class ATweenTransition : public Scope {
public:
    /// Stops the node's previous run first. `onComplete` is called at the end, or by `Stop`.
    void Animate(Node& node, Action onComplete);
    /// Leaves the node as it is, and reports the run as complete.
    void Stop(Node& node);
    /// Remembers the node's scale for `Undo`; only the first call counts.
    void RegisterFirstState(const Node& node);
    void Undo(Node& node) const;

private:
    struct TransitionRecord {
        Tween tween;
        Action onComplete;
    };

    virtual Tween MakeTween(Node& node) = 0;
    void OnTransitionComplete(int nodeId);

    std::map<int, TransitionRecord> _activeTweens;
    std::map<int, Vec2> _startValues;
};

class ScaleChangeTransition final : public ATweenTransition {
public:
    explicit ScaleChangeTransition(float targetScale, float seconds = 0.1f, Ease ease = Ease::OutQuad)
        : _targetScale(targetScale), _seconds(seconds), _ease(ease) {}

private:
    Tween MakeTween(Node& node) override;

    float _targetScale;
    float _seconds;
    Ease _ease;
};

/// Swells and shrinks in turn.
class BreathTransition final : public ATweenTransition {
public:
    struct Settings {
        /// 0.1 is a tenth larger.
        float additionPercent = 0.06f;
        /// Seconds of one swelling or shrinking.
        float duration = 0.45f;
        Ease ease = Ease::InOutSine;
        int loopCount = 4;
    };
    explicit BreathTransition(Settings settings) : _settings(settings) {}

private:
    Tween MakeTween(Node& node) override;

    Settings _settings;
};

}  // namespace od
