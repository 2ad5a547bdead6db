#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/engine.hpp"

namespace od {

/// `Cancel` ends a press that the player did not finish, as when the window loses focus.
enum class PointerPhase { Down, Move, Up, Cancel };

/// The one finger; the mouse is the same thing. Positions are viewport points.
struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
};

struct WheelInput {
    Vec2 position;
    /// In notches; y is positive away from the player.
    Vec2 delta;
};

/// Typed text, in UTF-8.
struct TextInput {
    std::string text;
};

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

using InputEvent = std::variant<PointerInput, WheelInput, TextInput, Key>;

/// Collects what the window or a script reports and hands it out at the start of the next frame.
class Input final : public System {
public:
    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    void OnPhase(Phase phase) override;

    Vec2 PointerPosition() const { return _position; }
    bool IsPointerHeld() const { return _held; }
    /// In this frame. Both can be true at once.
    bool WasPointerPressed() const { return _pressed; }
    bool WasPointerReleased() const { return _released; }
    bool WasPointerCancelled() const { return _cancelled; }

    /// True while a text field wants the keyboard.
    bool IsTextWanted() const { return _textWanted; }
    void SetTextWanted(bool wanted) { _textWanted = wanted; }

    /// `Move` comes only while the pointer is held.
    Event<PointerInput> OnPointer;
    Event<WheelInput> OnWheel;
    Event<TextInput> OnText;
    Event<Key> OnKey;

private:
    void Deliver(const PointerInput& pointer);
    void Deliver(const WheelInput& wheel) { OnWheel.Raise(wheel); }
    void Deliver(const TextInput& text) { OnText.Raise(text); }
    void Deliver(Key key) { OnKey.Raise(key); }

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _delivering;
    Vec2 _position;
    bool _held = false;
    bool _pressed = false;
    bool _released = false;
    bool _cancelled = false;
    bool _textWanted = false;
};

}  // namespace od
