/*
 * Forwards each call on a handle to the shared state behind it, which the handle holds only
 * weakly. Modify is the gate for every change: it does nothing once the state is gone or inactive,
 * and returns the handle for chaining. Sequences are built on two values in the state, the length
 * so far and the place of the last append. The two free functions at the end go through
 * TweenSystem instead.
 */
#include "engine/tween/tween.hpp"

#include "engine/tween/tween_state.hpp"

namespace od {

// The locked pointer keeps the state alive while the change runs, even if a callback drops the
// other references. The change runs before this returns, so callers may capture their arguments by
// reference.
template <class Change>
Tween& Tween::Modify(Change change) {
    if (const auto state = _state.lock(); state && state->IsActive()) change(*state);
    return *this;
}

Tween& Tween::Ease(od::Ease ease, float overshoot) {
    return Modify([&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
        // Otherwise a curve from an earlier call would remain beside the new ease.
        state.curve.reset();
    });
}

Tween& Tween::Ease(Curve curve) {
    return Modify([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween& Tween::Delay(float seconds) {
    return Modify([&](TweenState& state) { state.delay = std::max(0.0f, seconds); });
}

Tween& Tween::Loops(int count, LoopType type) {
    return Modify([&](TweenState& state) {
        // Any negative count means forever and 0 plays once.
        state.loops = count < 0 ? kLoopForever : std::max(count, 1);
        state.loopType = type;
    });
}

Tween& Tween::Unscaled(bool unscaled) {
    return Modify([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween& Tween::Id(std::string id) {
    return Modify([&](TweenState& state) { state.id = std::move(id); });
}

// There is one slot for each event, so a second callback replaces the first.
Tween& Tween::OnStart(Action callback) {
    return Modify([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(Action callback) {
    return Modify([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(Action callback) {
    return Modify([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween& Tween::OnKill(Action callback) {
    return Modify([&](TweenState& state) { state.onKill = std::move(callback); });
}

// Moves the append point to the present end, then joins there.
Tween& Tween::Append(const Tween& tween) {
    return Modify([](TweenState& state) { state.lastAppendAt = state.cycleSeconds; }).Join(tween);
}

Tween& Tween::Join(const Tween& tween) {
    return Modify([&](const TweenState& state) { Insert(state.lastAppendAt, tween); });
}

Tween& Tween::Insert(float atSeconds, const Tween& tween) {
    return Modify([&](TweenState& state) {
        // An empty or expired handle inserts nothing, though Append has moved the append point by
        // then.
        if (const auto child = tween._state.lock()) state.Insert(atSeconds, child);
    });
}

Tween& Tween::AppendInterval(float seconds) {
    return Modify([&](TweenState& state) {
        // The pause counts as the last thing appended. With 2 seconds so far and a pause of 0.5, a
        // following Join starts at 2 and a following Append at 2.5.
        state.lastAppendAt = state.cycleSeconds;
        state.cycleSeconds += std::max(0.0f, seconds);
    });
}

Tween& Tween::AppendCallback(Action callback) {
    return Modify([&](TweenState& state) {
        state.lastAppendAt = state.cycleSeconds;
        InsertCallback(state.cycleSeconds, std::move(callback));
    });
}

Tween& Tween::InsertCallback(float atSeconds, Action callback) {
    return Modify([&](TweenState& state) {
        // A callback becomes a child like any other, a state without length whose onComplete does
        // the work.
        const auto moment = std::make_shared<TweenState>(nullptr, 0.0f, nullptr);
        moment->onComplete = std::move(callback);
        state.Insert(atSeconds, moment);
    });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

float Tween::Duration() const {
    const auto state = _state.lock();
    // Unlike Modify this doesn't ask for an active state, so an ended tween still answers while
    // something holds its state.
    return state ? state->TotalDuration() : 0;
}

void Tween::SetPaused(bool paused) {
    Modify([&](TweenState& state) { state.paused = paused; });
}

void Tween::Kill(bool complete) {
    Modify([&](TweenState& state) { state.Kill(complete); });
}

void KillTweens(std::string_view id, bool complete) {
    // Without the test, an empty id would match all tweens whose own id is empty.
    Use<TweenSystem>().KillWhere([id](const TweenState& tween) { return !id.empty() && tween.id == id; }, complete);
}

void KillTweensOf(const Tracked& target, bool complete) {
    Use<TweenSystem>().KillWhere([&target](const TweenState& tween) { return tween.Targets(target); }, complete);
}

}  // namespace od
