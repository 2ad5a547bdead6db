/*
 * Declares the state of one tween and the system that steps it. The system holds a shared pointer
 * to each tween until it turns inactive or nested; from then on a nested one is kept by the item
 * in its parent's list.
 */
#pragma once

#include <optional>

#include "engine/scene/engine.hpp"
#include "engine/tween/tween.hpp"

namespace od {

/// The playback behind a `Tween`: either one changing value or a sequence of other tweens.
class TweenState final : public Activity {
public:
    using Pose = std::function<void(float)>;

    TweenState(Tracked* target, float seconds, std::function<Pose()> begin);

    void Insert(float atSeconds, const std::shared_ptr<TweenState>& child);
    float TotalDuration() const;
    bool IsNested() const { return _nested; }
    bool Targets(const Tracked& target) const { return _target == &target; }
    void Advance();
    void Kill(bool complete);

    float cycleSeconds;
    float lastAppendAt = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::optional<Curve> curve;
    bool unscaled = false;
    bool paused = false;
    std::string id;
    Action onStart, onUpdate, onComplete, onKill;

private:
    struct Item {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    void OnCancelled() override;
    void GoTo(double position);
    void Show(int loop, float secondsIntoLoop);
    void ShowItems(float seconds);
    void Rewind();
    int LoopAt(double position) const;

    Handle<Tracked> _target;
    // Tells a tween made without a target from one whose target is gone: the first plays on, the
    // second is cancelled at its next step.
    bool _hasTarget;
    std::function<Pose()> _begin;
    Pose _pose;
    std::vector<Item> _items;
    // Counts the delay too, while _position starts after it.
    double _elapsed = 0;
    double _position = 0;
    float _itemsShownAt = 0;
    bool _nested = false;
    bool _started = false;
    // True before the first step and after a rewind, which makes a further Rewind do nothing.
    bool _atRest = true;
    bool _finished = false;
};

/// Advances the tweens once a frame, in the order they were made.
class TweenSystem final : public System {
public:
    void OnPhase(Phase phase) override;
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void KillWhere(const std::function<bool(const TweenState&)>& matches, bool complete);

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace od
