/*
 * Joins press handling, the disabled look and idle animations into one button. Pointer events
 * drive the transition, whose completion events rearm the idle timer, and a click reaches the
 * button's own `Clicked` through `OnClick`. `SetTransitionStatus` is the common reset: it forgets
 * a press, undoes the animation and starts the idle timer afresh if asked.
 */
#include "ui/framework/controls/custom_button.hpp"

#include "app/haptics/haptic_helper.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace od {

void CustomButton::OnCreate() {
    _background = GetNode().Get<Image>();
    MakeTouchable(GetNode());
    _transition.SetTransform(GetNode());
    _transition.SetAnimations(ButtonAnimations::Press());
    Listen(_transition.OnComplete, [this](ButtonTransitionState state) { OnTransitionCompleted(state); });
    Listen(OnClick, [this] { Clicked(); });
}

void CustomButton::OnEnable() {
    OverrideDisabledBehavior(_interactable);
    SetTransitionStatus(_interactable);
}

void CustomButton::SetInteractable(bool interactable) {
    // `std::exchange` yields the old value, so setting the same state again does not cut off a
    // running press or idle animation.
    const bool changed = std::exchange(_interactable, interactable) != interactable;
    OverrideDisabledBehavior(interactable);
    if (changed) SetTransitionStatus(interactable && IsRunning());
}

void CustomButton::SetBackground(Image& background) {
    _background = background;
    // The saved sprite came from the former background and must not be put on the new one.
    _defaultSprite.reset();
    OverrideDisabledBehavior(_interactable);
}

void CustomButton::SetBackgroundSprite(Sprite sprite) {
    if (_defaultSprite) {
        // While the disabled sprite shows, the new one is only put by, and appears once the button
        // is interactable again.
        _defaultSprite = sprite;
    } else if (_background) {
        _background->SetSprite(sprite);
    }
}

void CustomButton::SetDisabledSprite(Sprite sprite) {
    _disabledSprite = sprite;
    OverrideDisabledBehavior(_interactable);
}

void CustomButton::OverrideDisabledBehavior(bool isInteractable) {
    if (!_background) return;
    if (!isInteractable && _disabledSprite) {
        // Saved once only: a second call while disabled would otherwise take the disabled sprite
        // for the normal one.
        if (!_defaultSprite) _defaultSprite = _background->GetSprite();
        _background->SetSprite(_disabledSprite);
    } else if (_defaultSprite) {
        _background->SetSprite(*std::exchange(_defaultSprite, std::nullopt));
    }
}

void CustomButton::SetAnimations(ButtonAnimations animations, float idleIntervalSeconds) {
    _transition.SetAnimations(std::move(animations));
    _idleInterval = idleIntervalSeconds;
    SetTransitionStatus(_interactable && IsRunning());
}

void CustomButton::SetTransitionStatus(bool on) {
    _isPointerDown = false;
    _transition.Stop();
    _transition.Undo();
    StopIdleTimer();
    if (on) StartIdleTimer();
}

void CustomButton::StartIdleTimer() {
    if (IsRunning() && _transition.HasIdleAnimation() && !_timerRoutine.IsActive()) Restart(_timerRoutine, IdleTimer());
}

Routine CustomButton::IdleTimer() {
    _isIdlePlaying = false;
    while (true) {
        // The flag is cleared when the idle animation completes, so the interval runs from the end
        // of one to the start of the next.
        co_await Until([this] { return !_isIdlePlaying; });
        co_await Seconds(_idleInterval);
        _isIdlePlaying = true;
        _transition.PlayIdle();
    }
}

void CustomButton::OnTransitionCompleted(ButtonTransitionState state) {
    if (state == ButtonTransitionState::Idle) _isIdlePlaying = false;
    // The press stopped the timer; it resumes only after the release has played out.
    if (state == ButtonTransitionState::UpTransition) StartIdleTimer();
}

void CustomButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (!_interactable) return;
    _transition.PlayPointerDown();
    StopIdleTimer();
    _isPointerDown = true;
}

void CustomButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (!_interactable) return;
    HandlePointerUp();
    // Asked again, because `HandlePointerUp` is virtual and what it sets off may have disabled the
    // button.
    if (_interactable) OnClick.Raise();
}

void CustomButton::HandlePointerUp() {
    // Move, up and click all come here; the flag lets only the first of them after a press play
    // the release.
    if (std::exchange(_isPointerDown, false)) _transition.PlayPointerUp();
}

void CustomButton::Clicked() {
    Send<ButtonClicked>(_type);
    PlaySound(_clickSound);
    HapticHelper::Play(HapticType::SoftImpact);
}

}  // namespace od
