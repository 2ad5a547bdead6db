/*
 * Animates a node's alpha, position or scale in unscaled time through a tween that the transition
 * keeps as a member. Each `Animate` first kills the tween left from the last run, then sets up the
 * start of the new one and hands over the callback for its end.
 */
#include "ui/framework/transitions/screen_transitions.hpp"

#include "engine/ui/canvas.hpp"

namespace od {

void SimpleFadeTransition::Animate(Node& target, Action callWhenFinished) {
    _fade.Kill(true);
    const float endAlpha = _direction == TransitionDirection::In ? 1 : 0;
    auto& group = target.GetOrAdd<CanvasGroup>();
    // Starts from the opposite end whatever the alpha was: In runs from 0 to 1, Out from 1 to 0.
    group.SetAlpha(1 - endAlpha);
    _fade = Tweens().Fade(group, endAlpha, _seconds).Ease(Ease::Linear).Unscaled();
    _fade.OnComplete(std::move(callWhenFinished));
}

void SimpleFadeTransition::Restore(Node& target) {
    if (auto* group = target.Get<CanvasGroup>()) group->SetAlpha(1);
}

void FinishPopupAnimation::Animate(Node& target, Action callWhenFinished) {
    static const Curve kOvershoot{{{0, 0}, {0.6f, 1.1f}, {1, 1}}};
    _move.Kill();
    const bool entering = _direction == TransitionDirection::In;
    // Leaving has no such jump: it starts from wherever the node stands.
    if (entering) target.SetAnchoredPosition(_rest + Vec2(0, upOffset));
    const Vec2 end = entering ? _rest : _rest + Vec2(0, downOffset);
    _move = Tweens().AnchoredMove(target, end, _seconds).Ease(kOvershoot).Unscaled();
    _move.OnComplete(std::move(callWhenFinished));
}

void PopupOpenAnimation::Animate(Node& target, Action callWhenFinished) {
    _bounce.Kill();
    _callWhenFinished = std::move(callWhenFinished);
    target.SetLocalScale(_fromScale);
    _bounce = Tweens().Sequence().Unscaled();
    _bounce.Append(Tweens().Scale(target, _throughScale, _seconds))
        .Append(Tweens().Scale(target, 1.0f, _seconds))
        .OnComplete([this] {
            // Emptied before the call, so a callback that starts the next bounce can store its
            // own.
            if (const Action callback = std::exchange(_callWhenFinished, nullptr)) callback();
        });
}

void PopupOpenAnimation::Stop(Node& target) {
    _callWhenFinished = nullptr;
    _bounce.Kill();
    target.SetLocalScale(1.0f);
}

}  // namespace od
