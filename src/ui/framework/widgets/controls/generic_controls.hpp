#pragma once

#include <string>

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace od {

class ShinyEffectForUI;

/// Makes a button or toggle shrink while it is pressed.
template <class Control>
class PressScaled : public Control {
public:
    void OnCreate() override {
        Control::OnCreate();
        _originalScale = this->GetNode().LocalScale();
    }
    void OnPointerDown(const PointerEvent& /*event*/) override { _targetFactor = pressScaleFactor; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _targetFactor = 1; }
    void OnDisable() override { SetFactor(_targetFactor = 1); }
    void OnUpdate() override {
        if (Approximately(_factor, _targetFactor)) return;
        SetFactor(Lerp(_factor, _targetFactor, Clamp01(scaleLerpTime * Time::Delta())));
    }

    float pressScaleFactor = 0.92f;
    /// How quickly the scale follows, per second.
    float scaleLerpTime = 20;

private:
    void SetFactor(float factor) { this->GetNode().SetLocalScale(_originalScale * (_factor = factor)); }

    Vec2 _originalScale{1, 1};
    float _factor = 1;
    float _targetFactor = 1;
};

class GenericButton : public PressScaled<Button> {
public:
    explicit GenericButton(std::string buttonId = {}) : _buttonId(std::move(buttonId)) {}
    void OnCreate() override;

    /// With the id of whichever one was clicked.
    static inline Event<std::string> OnGenericButtonClicked;

private:
    std::string _buttonId;
};

/// Light sweeps over it while it can be pressed.
class RewardedButton final : public GenericButton {
public:
    static constexpr float ShinyEffectSpeed = 0.5f;

    using GenericButton::GenericButton;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<ShinyEffectForUI> _shinyEffect;
};

/// Swaps the sprite of the image on its node while it cannot be pressed.
class GenericToggle : public PressScaled<Toggle> {
public:
    explicit GenericToggle(Sprite disabledSprite = {}) : _disabledSprite(disabledSprite) {}
    void OnCreate() override;
    void OnLateUpdate() override;

protected:
    virtual Sprite EnabledSprite() const { return _originalSprite; }

private:
    Handle<Image> _image;
    Sprite _originalSprite;
    Sprite _disabledSprite;
};

/// Shows another sprite while it is on.
class ImageToggle final : public GenericToggle {
public:
    explicit ImageToggle(Sprite onSprite, Sprite disabledSprite = {})
        : GenericToggle(disabledSprite), _onSprite(onSprite) {}

private:
    Sprite EnabledSprite() const override { return IsOn() ? _onSprite : GenericToggle::EnabledSprite(); }

    Sprite _onSprite;
};

/// Holds a way of declining back for a moment: its node fades in late and takes taps only then.
class NoThanksButton final : public Component {
public:
    explicit NoThanksButton(float fadeInDelay = 1, float fadeInDuration = 1, bool playFadeInOnEnable = true)
        : _fadeInDelay(fadeInDelay), _fadeInDuration(fadeInDuration), _playFadeInOnEnable(playFadeInOnEnable) {}

    void OnCreate() override;
    void OnEnable() override;

private:
    void Conceal();

    Handle<CanvasGroup> _canvasGroup;
    float _fadeInDelay;
    float _fadeInDuration;
    bool _playFadeInOnEnable;
};

/// A button with a title, a price and two icons that have a look for "cannot be bought".
class UpgradeButton final : public Component {
public:
    struct Icon {
        Handle<Image> image;
        Sprite disabledSprite;
        /// Taken from the image.
        Sprite originalSprite = {};
    };
    struct Parts {
        Handle<Button> button;
        Handle<Text> titleText;
        Handle<Text> currencyText;
        Icon upgradeIcon;
        Icon currencyIcon;
    };

    explicit UpgradeButton(Parts parts) : _parts(std::move(parts)) {}

    bool IsUpgradeEnabled() const { return _parts.button->IsInteractable(); }
    void SetUpgradeEnabled(bool enabled);
    void SetCurrency(int amount) { _parts.currencyText->SetText(std::to_string(amount)); }
    void SetTitleText(std::string title) { _parts.titleText->SetText(std::move(title)); }
    void OnCreate() override;

private:
    Parts _parts;
};

}  // namespace od
