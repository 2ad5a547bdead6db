#pragma once

#include "app/audio/audio_enum.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"

namespace od {

struct ToggleSounds {
    AudioEnum on = AudioEnum::Click;
    AudioEnum off = AudioEnum::Unclick;

    void Play(bool isOn) const { PlaySound(isOn ? on : off); }
};

/// A switch that sounds and taps when it changes. It works through the `Toggle` of its node, adding one if need be.
class CustomToggle : public Component {
public:
    /// `background` is the look of "on": it shows only while on, and fades in.
    explicit CustomToggle(Graphic* background = nullptr) : _background(background) {}

    bool IsOn() const { return _toggle->IsOn(); }
    /// With `isInstant` nothing sounds, moves or is told.
    virtual void SetIsOn(bool isOn, bool isInstant = false);
    bool IsInteractable() const { return _toggle->IsInteractable(); }
    void SetInteractable(bool interactable) { _toggle->SetInteractable(interactable); }
    /// The check mark, shown only while on; the background unless set.
    Graphic* GetGraphic() const { return _toggle->GetGraphic(); }
    void SetGraphic(Graphic* graphic) { _toggle->SetGraphic(graphic); }
    Event<bool>& OnValueChanged() { return _toggle->OnValueChanged; }

    void OnCreate() override;

    ToggleSounds sounds;

protected:
    static constexpr float kSwitchSeconds = 0.2f;

    virtual void OnToggleChanged(bool isOn);
    void PlayFeedback(bool isOn) const;

private:
    Handle<Graphic> _background;
    Handle<Toggle> _toggle;
    Tween _fadeTween;
};

/// A switch whose knob slides between two anchored x positions.
class CustomToggleWithCircle final : public CustomToggle {
public:
    CustomToggleWithCircle(Graphic* background, Node& circle, float offPositionX, float onPositionX)
        : CustomToggle(background), _circle(circle), _offPositionX(offPositionX), _onPositionX(onPositionX) {}

    void SetIsOn(bool isOn, bool isInstant = false) override;

private:
    void OnToggleChanged(bool isOn) override;
    float PositionX(bool isOn) const { return isOn ? _onPositionX : _offPositionX; }

    Handle<Node> _circle;
    float _offPositionX;
    float _onPositionX;
    Tween _circleMovementTween;
};

/// A switch that blends its node's graphic, and a second one, between two colours.
class CustomVisualToggle final : public CustomToggle {
public:
    struct Settings {
        Color onColor = kWhite;
        Color offColor = Color::Hex(0xB4ACA4);
        /// Both may be empty. The line shows only while off.
        Handle<Graphic> image = {};
        Handle<Node> offLine = {};
    };
    explicit CustomVisualToggle(Settings settings) : _settings(std::move(settings)) {}

    void SetIsOn(bool isOn, bool isInstant = false) override;

private:
    void OnToggleChanged(bool isOn) override;
    void ShowOffLine(bool isOn);
    /// 0 is off, 1 is on.
    void Blend(float amount);

    Settings _settings;
    Tween _colorTween;
};

/// A plain toggle that only sounds.
class CustomCheckbox final : public Toggle {
public:
    void OnCreate() override;

    ToggleSounds sounds;
};

}  // namespace od
