/*
 * Turns time into positions and positions into poses. The system calls Advance on root tweens;
 * once the delay is over, that hands a position to GoTo, which runs the callbacks, plays any loops
 * passed and has Show work out the eased fraction. The fraction goes to the pose function or, in a
 * sequence, through ShowItems to GoTo or Rewind on the children. Children keep no running clock,
 * so their timing comes from the parent.
 */
#include "engine/tween/tween_state.hpp"

#include <limits>

#include "engine/core/log.hpp"

namespace od {
namespace {

/// Lets whole frames add up to a duration that is a whole number of them.
constexpr double kRounding = 1e-5;

void Call(const Action& callback) {
    if (callback) RunLogged("a tween's callback", callback);
}

}  // namespace

TweenState::TweenState(Tracked* target, float seconds, std::function<Pose()> begin)
    : Activity(Kind::Tween),
      cycleSeconds(std::max(0.0f, seconds)),
      _target(target),
      _hasTarget(target != nullptr),
      _begin(std::move(begin)) {}

void TweenState::Insert(float atSeconds, const std::shared_ptr<TweenState>& child) {
    child->_nested = true;
    child->loops = std::max(child->loops, 1);
    // The delay moves into the start time, because the system never calls Advance on a nested
    // tween: inserted at 1 with a delay of 0.5, the child starts at 1.5.
    const float at = atSeconds + std::exchange(child->delay, 0.0f);
    _items.insert(std::ranges::upper_bound(_items, at, {}, &Item::at), {at, child});
    cycleSeconds = std::max(cycleSeconds, at + child->TotalDuration());
}

float TweenState::TotalDuration() const {
    if (cycleSeconds == 0) return 0;
    return loops == kLoopForever ? std::numeric_limits<float>::infinity() : cycleSeconds * static_cast<float>(loops);
}

void TweenState::Advance() {
    const float step = unscaled ? std::min(Time::RealDelta(), Time::kLongestFrame) : Time::Delta();
    if (paused || step == 0) return;
    _elapsed += step;
    if (_elapsed + kRounding >= delay) GoTo(std::max(0.0, _elapsed - delay));
}

void TweenState::Kill(bool complete) {
    // A root tween that reaches its end cancels itself and calls onKill, so the check after this
    // keeps onKill from running twice. An endless tween has no end to jump to and is only
    // cancelled.
    if (complete && IsActive() && std::isfinite(TotalDuration())) GoTo(TotalDuration());
    if (!IsActive()) return;
    Cancel();
    Call(onKill);
}

void TweenState::OnCancelled() {
    for (const Item& item : _items) item.tween->Cancel();
}

int TweenState::LoopAt(double position) const {
    if (cycleSeconds == 0) return 0;
    // The very end still belongs to the last loop: with 2 loops of 1 second, position 2 gives loop
    // 1.
    const double last = loops == kLoopForever ? std::numeric_limits<int>::max() - 1 : loops - 1;
    return static_cast<int>(std::min(position / cycleSeconds, last));
}

void TweenState::GoTo(double position) {
    if (_hasTarget && !_target) Cancel();
    const bool atEnd = position + kRounding >= TotalDuration();
    // A parent may play on past a child's end; _finished keeps the child from completing again
    // each frame.
    if (!IsActive() || (atEnd && _finished)) return;
    if (atEnd) position = TotalDuration();
    _finished = atEnd;
    _atRest = false;
    if (!std::exchange(_started, true)) {
        Call(onStart);
        if (_hasTarget && !_target) Cancel();
        // Made only now, so that start values can be read after the delay and onStart.
        if (_begin && IsActive()) _pose = _begin();
    }

    // Any callback may kill this tween, hence the checks in between.
    constexpr int kMostLoopsAtOnce = 1000;
    const int loop = LoopAt(position);
    const int firstLoop = std::max(LoopAt(std::exchange(_position, position)), loop - kMostLoopsAtOnce);
    // Loops passed in one step are each shown at their end: with a cycle of 1 second, going from
    // 0.9 to 2.3 ends loops 0 and 1, then shows loop 2 at 0.3.
    for (int passed = firstLoop; passed < loop && IsActive(); ++passed) {
        Show(passed, cycleSeconds);
        if (loopType == LoopType::Yoyo) continue;
        for (auto item = _items.rbegin(); item != _items.rend(); ++item) item->tween->Rewind();
        _itemsShownAt = 0;
    }
    Show(loop, atEnd ? cycleSeconds : static_cast<float>(position - static_cast<double>(loop) * cycleSeconds));
    if (IsActive()) Call(onUpdate);
    if (!atEnd || !IsActive()) return;

    // Cancelled before onComplete, so a Kill from that callback does nothing. A nested tween stays
    // active, as its parent may rewind and replay it.
    if (!_nested) Cancel();
    Call(onComplete);
    if (!_nested) Call(onKill);
}

void TweenState::Show(int loop, float secondsIntoLoop) {
    if (!IsActive() || (_hasTarget && !_target)) return;
    float t = cycleSeconds > 0 ? secondsIntoLoop / cycleSeconds : 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    if (curve) {
        t = curve->Evaluate(t);
    } else if (t < 1) {
        t = EvaluateEase(ease, t, overshoot);
    }
    if (_pose) {
        _pose(loopType == LoopType::Incremental ? t + static_cast<float>(loop) : t);
    } else {
        ShowItems(t * cycleSeconds);
    }
}

void TweenState::ShowItems(float seconds) {
    // Going back, later items come first, so where two drive the same value the earlier one has
    // the last word.
    const bool forwards = seconds >= std::exchange(_itemsShownAt, seconds);
    for (std::size_t step = 0; step < _items.size() && IsActive(); ++step) {
        const Item item = _items[forwards ? step : _items.size() - 1 - step];
        if (seconds + kRounding >= item.at) {
            item.tween->GoTo(std::max(0.0f, seconds - item.at));
        } else {
            item.tween->Rewind();
        }
    }
}

void TweenState::Rewind() {
    // A child that has not played, or is already rewound, is left alone. _started is kept, so a
    // replay reuses the pose and does not call onStart again.
    if (std::exchange(_atRest, true)) return;
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) item->tween->Rewind();
    if (_pose && IsActive() && (_target || !_hasTarget)) _pose(0);
    _position = 0;
    _itemsShownAt = 0;
    _finished = false;
}

void TweenSystem::OnPhase(Phase phase) {
    if (phase != Phase::Animate) return;
    // Tweens made by a callback on the way wait for the next frame.
    for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
        // A callback may make the vector grow, but the tween itself stays put, and nothing is
        // erased until the loop is over.
        TweenState& tween = *_tweens[index];
        if (!tween.IsActive() || tween.IsNested()) continue;
        try {
            tween.Advance();
        } catch (...) {
            Log::CurrentException("a tween");
            tween.Cancel();
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
}

void TweenSystem::KillWhere(const std::function<bool(const TweenState&)>& matches, bool complete) {
    for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
        TweenState& tween = *_tweens[index];
        if (!tween.IsNested() && matches(tween)) tween.Kill(complete);
    }
}

}  // namespace od
