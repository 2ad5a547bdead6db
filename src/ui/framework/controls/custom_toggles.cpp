/*
 * Adds sound, haptics and short tweens to toggles. An ordinary `SetIsOn` goes through the
 * `Toggle`, whose change event leads back to `OnToggleChanged`, where feedback and movement start.
 * An instant one bypasses that event, so a derived switch has to place its own visuals in its
 * override.
 */
#include "ui/framework/controls/custom_toggles.hpp"

#include "app/haptics/haptic_helper.hpp"

namespace od {

void CustomToggle::OnCreate() {
    _toggle = GetNode().GetOrAdd<Toggle>();
    if (_background) SetGraphic(_background.Get());
    Listen(OnValueChanged(), [this](bool isOn) { OnToggleChanged(isOn); });
    // A virtual call, so that a derived switch also brings its visuals in line with the starting
    // state, without feedback.
    SetIsOn(IsOn(), true);
}

void CustomToggle::SetIsOn(bool isOn, bool isInstant) {
    if (isInstant) {
        _toggle->SetIsOnWithoutNotify(isOn);
    } else {
        _toggle->SetIsOn(isOn);
    }
}

void CustomToggle::PlayFeedback(bool isOn) const {
    sounds.Play(isOn);
    HapticHelper::Play(HapticType::SoftImpact);
}

void CustomToggle::OnToggleChanged(bool isOn) {
    PlayFeedback(isOn);
    if (!isOn || !_background) return;
    // Killed before the alpha drops to 0, so that an older fade cannot write over the new start.
    _fadeTween.Kill();
    _background->SetAlpha(0);
    _fadeTween = Tweens().Fade(*_background, 1, kSwitchSeconds);
}

void CustomToggleWithCircle::SetIsOn(bool isOn, bool isInstant) {
    CustomToggle::SetIsOn(isOn, isInstant);
    // Otherwise the knob is left to `OnToggleChanged`, which slides it.
    if (!isInstant) return;
    _circleMovementTween.Kill();
    _circle->SetAnchoredPosition({PositionX(isOn), _circle->AnchoredPosition().y});
}

void CustomToggleWithCircle::OnToggleChanged(bool isOn) {
    CustomToggle::OnToggleChanged(isOn);
    _circleMovementTween.Kill(true);
    _circleMovementTween = Tweens().AnchoredMoveX(*_circle, PositionX(isOn), kSwitchSeconds).Ease(Ease::OutSine);
}

void CustomVisualToggle::SetIsOn(bool isOn, bool isInstant) {
    // A tween still running would paint over the colour set below.
    if (isInstant) _colorTween.Kill();
    CustomToggle::SetIsOn(isOn, isInstant);
    ShowOffLine(isOn);
    Blend(isOn ? 1 : 0);
}

void CustomVisualToggle::OnToggleChanged(bool isOn) {
    _colorTween.Kill(true);
    PlayFeedback(isOn);
    ShowOffLine(isOn);
    const float end = isOn ? 1 : 0;
    // Runs from 0 to 1 when switched on and from 1 to 0 when switched off.
    _colorTween = Tweens().Value(1 - end, end, kSwitchSeconds, [this](float amount) { Blend(amount); });
}

void CustomVisualToggle::ShowOffLine(bool isOn) {
    if (_settings.offLine) _settings.offLine->SetActive(!isOn);
}

void CustomVisualToggle::Blend(float amount) {
    const Color color = Lerp(_settings.offColor, _settings.onColor, amount);
    for (Graphic* graphic : {GetNode().Get<Graphic>(), _settings.image.Get()}) {
        if (graphic) graphic->SetColor(color);
    }
}

void CustomCheckbox::OnCreate() {
    Toggle::OnCreate();
    Listen(OnValueChanged, [this](bool isOn) { sounds.Play(isOn); });
}

}  // namespace od
