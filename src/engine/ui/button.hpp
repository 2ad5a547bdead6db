#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace od {

/// Lets a finger stop at `node`: through the graphic it has, or else an invisible one.
Graphic& MakeTouchable(Node& node);

/// A control with no look or sound of its own.
class Button : public Component, public IPressHandler {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnCreate() override { MakeTouchable(GetNode()); }
    bool AcceptsPress() const override { return _interactable; }
    void OnPointerClick(const PointerEvent& /*event*/) override { OnClick.Raise(); }

    Event<> OnClick;

private:
    bool _interactable = true;
};

/// A button that a click switches on or off.
class Toggle : public Button {
public:
    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` when that changes something.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    /// The check mark: shown only while on.
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> OnValueChanged;

private:
    Handle<Graphic> _graphic;
    bool _isOn = false;
};

}  // namespace od
