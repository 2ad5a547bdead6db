/*
 * Holds input events back until the Input phase, then delivers them in order and updates the
 * pointer state before listeners hear of it.
 */
#include "engine/input/input.hpp"

namespace od {

void Input::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    _pressed = _released = _cancelled = false;
    // The swap leaves what a listener pushes during delivery for the next frame.
    _delivering.swap(_queue);
    for (const InputEvent& event : _delivering) {
        std::visit([this](const auto& input) { Deliver(input); }, event);
    }
    _delivering.clear();
}

void Input::Deliver(const PointerInput& pointer) {
    const bool isDown = pointer.phase == PointerPhase::Down;
    if (isDown && _held) Deliver(PointerInput{PointerPhase::Cancel, _position});  // its release was lost
    if (pointer.phase != PointerPhase::Cancel) _position = pointer.position;
    // Without a press, only the position changes.
    if (!isDown && !_held) return;

    _held = isDown || pointer.phase == PointerPhase::Move;
    _pressed |= isDown;
    _released |= pointer.phase == PointerPhase::Up;
    _cancelled |= pointer.phase == PointerPhase::Cancel;
    OnPointer.Raise({pointer.phase, _position});
}

}  // namespace od
