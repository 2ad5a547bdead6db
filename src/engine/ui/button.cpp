/*
 * Makes nodes touchable and keeps a toggle's value, check mark and change event in step.
 */
#include "engine/ui/button.hpp"

#include "engine/ui/canvas.hpp"

namespace od {

Graphic& MakeTouchable(Node& node) {
    Graphic* graphic = node.Get<Graphic>();
    if (!graphic) return node.Add<TouchArea>();
    graphic->SetRaycastTarget(true);
    return *graphic;
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_graphic) _graphic->SetEnabled(isOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    // Applies the current value to the new graphic at once.
    SetIsOnWithoutNotify(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Switched before the base class raises OnClick, so its listeners already see the new value.
    SetIsOn(!_isOn);
    Button::OnPointerClick(event);
}

}  // namespace od
