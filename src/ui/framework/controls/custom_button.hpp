#pragma once

#include <optional>

#include "app/audio/audio_enum.hpp"
#include "app/signals/screen_id.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "ui/framework/transitions/button_transition.hpp"

namespace od {

class Image;

/// The game's tappable control: it sinks when pressed, and a click sends `ButtonClicked` with its type, sounds, taps
/// and raises `OnClick`. Add it after its node's image, which becomes its background; a node without one is touchable
/// all the same. The press animates the node's scale around 1, so size a button by its rectangle.
class CustomButton : public Component, public IPressHandler {
public:
    explicit CustomButton(CustomButtonType type = CustomButtonType::None) : _type(type) {}

    CustomButtonType GetCustomButtonType() const { return _type; }
    void SetCustomButtonType(CustomButtonType type) { _type = type; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// For a background on another node.
    void SetBackground(Image& background);
    /// What the background shows from now on, while the button is interactable.
    void SetBackgroundSprite(Sprite sprite);
    /// What it shows while not; without one the background never changes.
    void SetDisabledSprite(Sprite sprite);
    void SetClickSound(AudioEnum sound) { _clickSound = sound; }
    /// `ButtonAnimations::Press()` unless set; `{}` for none. The interval is the pause between idle animations.
    void SetAnimations(ButtonAnimations animations, float idleIntervalSeconds = 2);
    void StartIdleTimer();
    void StopIdleTimer() { _timerRoutine.Stop(); }

    Event<> OnClick;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { SetTransitionStatus(false); }
    bool AcceptsPress() const override { return _interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& /*event*/) override { HandlePointerUp(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { HandlePointerUp(); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// The first listener of `OnClick`.
    virtual void Clicked();
    virtual void OverrideDisabledBehavior(bool isInteractable);
    virtual void HandlePointerUp();

private:
    void SetTransitionStatus(bool on);
    void OnTransitionCompleted(ButtonTransitionState state);
    Routine IdleTimer();

    CustomButtonType _type;
    AudioEnum _clickSound = AudioEnum::Click;
    Handle<Image> _background;
    Sprite _disabledSprite;
    /// Held only while the disabled sprite stands in for it.
    std::optional<Sprite> _defaultSprite;
    ButtonTransition _transition;
    RoutineHandle _timerRoutine;
    float _idleInterval = 0;
    bool _interactable = true;
    bool _isPointerDown = false;
    bool _isIdlePlaying = false;
};

}  // namespace od
