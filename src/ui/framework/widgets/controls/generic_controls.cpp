/*
 * Adds click reports, sprites and fades to the basic button and toggle. Overrides call their base
 * first where the base has work of its own, so scaling and click reports carry on underneath.
 * Looks that depend on whether a control can be pressed are either refreshed every frame or set by
 * an explicit call.
 */
#include "ui/framework/widgets/controls/generic_controls.hpp"

#include "engine/tween/tween.hpp"
#include "ui/framework/widgets/images/image_effects.hpp"

namespace od {

void GenericButton::OnCreate() {
    PressScaled::OnCreate();
    Listen(OnClick, [this] { OnGenericButtonClicked.Raise(_buttonId); });
}

void RewardedButton::OnCreate() {
    GenericButton::OnCreate();
    _shinyEffect = GetNode().GetOrAdd<ShinyEffectForUI>();
}

void RewardedButton::OnUpdate() {
    GenericButton::OnUpdate();
    _shinyEffect->Sweep(IsInteractable(), ShinyEffectSpeed);
}

void GenericToggle::OnCreate() {
    _image = GetNode().GetOrAdd<Image>();
    _originalSprite = _image->GetSprite();
    PressScaled::OnCreate();
}

void GenericToggle::OnLateUpdate() {
    // Chosen afresh each frame, so a change of state needs no event; without a disabled sprite the
    // enabled one stays.
    _image->SetSprite(!IsInteractable() && _disabledSprite ? _disabledSprite : EnabledSprite());
}

void NoThanksButton::OnCreate() {
    _canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    if (_fadeInDuration > 0) Conceal();
}

void NoThanksButton::OnEnable() {
    if (!_playFadeInOnEnable) return;
    Conceal();
    // Taps are let through only on completion: with the default delay and duration, 2 seconds
    // after enabling.
    WhileEnabled()
        .Tweens()
        .Fade(*_canvasGroup, 1, _fadeInDuration)
        .Ease(Ease::Linear)
        .Delay(_fadeInDelay)
        .OnComplete([this] { _canvasGroup->interactable = true; });
}

void NoThanksButton::Conceal() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->interactable = false;
}

void UpgradeButton::OnCreate() {
    // Must run before the first SetUpgradeEnabled, which overwrites the image's sprite and later
    // needs this copy to restore it.
    for (Icon* icon : {&_parts.upgradeIcon, &_parts.currencyIcon}) icon->originalSprite = icon->image->GetSprite();
}

void UpgradeButton::SetUpgradeEnabled(bool enabled) {
    _parts.button->SetInteractable(enabled);
    for (const Icon* icon : {&_parts.upgradeIcon, &_parts.currencyIcon}) {
        icon->image->SetSprite(enabled ? icon->originalSprite : icon->disabledSprite);
    }
}

}  // namespace od
