#pragma once

#include <string>

#include "engine/input/input.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace od {

struct InputFieldSettings {
    /// Give it a `minSize`, so that a long entry shrinks to fit.
    TextStyle style;
    /// Between the node's rectangle and the text.
    Insets padding = Insets::Symmetric(24, 0);
    /// In characters; 0 for no limit.
    int characterLimit = 0;
};

/// One line that the player can type into. It takes the keyboard when tapped and gives it back on Enter, Escape or a
/// press elsewhere. It draws the caret; add the background to its node before it.
class InputField final : public Graphic, public IPressHandler {
public:
    explicit InputField(InputFieldSettings settings = {}) : _settings(settings) {}

    std::string GetText() const;
    /// Raises `OnValueChanged` when the text changes and `notify` is set.
    void SetText(std::string_view text, bool notify = true);
    Text& Label() const { return *_label; }
    /// Shown, faded, while the field is empty; give it a term.
    Text& Placeholder() const { return *_placeholder; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void Focus();
    void Blur();

    Event<std::string> OnValueChanged;
    /// On Enter, before `OnEndEdit`.
    Event<std::string> OnSubmit;
    Event<> OnBeginEdit;
    Event<std::string> OnEndEdit;

    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsPress() const override { return _interactable; }
    void Draw(Painter& painter) override;

private:
    Text& AddLabel(std::string name, float alpha);
    void Insert(std::string_view typed);
    void PressKey(Key key);
    void MoveCaret(std::size_t index);
    void Show(bool notify);
    Routine BlurOnPressElsewhere();

    InputFieldSettings _settings;
    Handle<Text> _label;
    Handle<Text> _placeholder;
    std::u32string _characters;
    std::size_t _caret = 0;
    double _caretMovedAt = 0;
    std::int64_t _pressedInFrame = -1;
    bool _interactable = true;
    bool _focused = false;
    Scope _whileFocused;
};

}  // namespace od
