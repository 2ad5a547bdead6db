/*
 * Edits one line of text held as code points, with a caret index between 0 and their count.
 * Typing, keys and SetText change the characters first, then Show copies them to the label and
 * raises the change event. Focus hooks the keyboard up through a scope that lives until Blur,
 * which clears it and reports the final text. Both labels come from OnCreate, so it must run
 * before text is set or drawn.
 */
#include "engine/ui/input_field.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/strings.hpp"
#include "engine/render/painter.hpp"
#include "engine/text/fonts.hpp"

namespace od {
namespace {

constexpr float kPlaceholderAlpha = 0.4f;
constexpr double kBlinkSeconds = 1;
/// In ems.
constexpr Vec2 kCaretSize{0.07f, 1};

}  // namespace

void InputField::OnCreate() {
    SetRaycastTarget(true);
    // Set before the labels are made, because AddLabel hands them this style.
    _settings.style.richText = false;
    _placeholder = &AddLabel("placeholder", kPlaceholderAlpha);
    _label = &AddLabel("text", 1);
}

Text& InputField::AddLabel(std::string name, float alpha) {
    Text& label = GetNode().AddChild(std::move(name)).Stretch(_settings.padding).Add<Text>(_settings.style);
    label.SetAlpha(label.Alpha() * alpha);
    return label;
}

std::string InputField::GetText() const {
    return EncodeUtf8(_characters);
}

void InputField::SetText(std::string_view text, bool notify) {
    _characters = DecodeUtf8(text);
    if (const int limit = _settings.characterLimit; limit > 0 && std::ssize(_characters) > limit) {
        _characters.resize(static_cast<std::size_t>(limit));
    }
    // The old caret may lie beyond the end of the new text.
    MoveCaret(_characters.size());
    Show(notify);
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) Blur();
}

void InputField::Focus() {
    if (_focused || !_interactable || !IsRunning()) return;
    _focused = true;
    Input& input = Use<Input>();
    input.SetTextWanted(true);
    _whileFocused.Listen(input.OnText, [this](const TextInput& typed) { Insert(typed.text); });
    _whileFocused.Listen(input.OnKey, [this](Key key) { PressKey(key); });
    _whileFocused.Start(BlurOnPressElsewhere());
    MoveCaret(_characters.size());
    // Raised last, so a handler that calls Blur finds the listeners and the routine in place to be
    // cleared.
    OnBeginEdit.Raise();
}

void InputField::Blur() {
    if (!_focused) return;
    // Cleared first, so a further Blur from an OnEndEdit handler returns at once.
    _focused = false;
    _whileFocused.Clear();
    Use<Input>().SetTextWanted(false);
    OnEndEdit.Raise(GetText());
}

Routine InputField::BlurOnPressElsewhere() {
    Input& input = Use<Input>();
    // A press counts as elsewhere when the field did not get it in the same frame. A press on the
    // field in frame 120 stores 120 and the loop goes on; one beside it in frame 150 leaves 120
    // stored and ends the loop. This relies on pointer events arriving before the routine's turn
    // in a frame.
    do {
        co_await NextFrame();
        // Another field that lost the keyboard to this one gives it back only after this one asked for it.
        input.SetTextWanted(true);
    } while (!input.WasPointerPressed() || _pressedInFrame == Time::Frame());
    Blur();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    _pressedInFrame = Time::Frame();
    // The first tap focuses and leaves the caret at the end; later taps place it.
    if (!_focused) return Focus();
    const float x = _label->GetNode().ToLocal(event.position).x;
    const auto distance = [&](std::size_t index) { return std::abs(_label->CaretPosition(index).x - x); };
    // Text of three characters has four caret places, so the range includes the size and is not
    // empty even without text. On a tie the left place wins.
    MoveCaret(std::ranges::min(std::views::iota(std::size_t{0}, _characters.size() + 1), {}, distance));
}

void InputField::Insert(std::string_view typed) {
    for (const char32_t code : DecodeUtf8(typed)) {
        // Checked per character, so a long paste is cut to what fits: with a limit of 5 and 3
        // present, 4 typed characters add 2.
        if (_settings.characterLimit > 0 && std::ssize(_characters) >= _settings.characterLimit) break;
        // Drops control characters, such as tabs and line breaks, and characters without a glyph.
        if (code < U' ' || !Fonts::Get().Find(code)) continue;
        _characters.insert(_caret, 1, code);
        MoveCaret(_caret + 1);
    }
    Show(true);
}

void InputField::PressKey(Key key) {
    switch (key) {
        case Key::Backspace:
            // Without this return, Backspace at the start would fall through and erase the
            // character after the caret.
            if (_caret == 0) return;
            MoveCaret(_caret - 1);
            [[fallthrough]];
        // At the end of the text erase removes nothing, and Show then finds no change to report.
        case Key::Delete: _characters.erase(_caret, 1); return Show(true);
        case Key::Enter: {
            // A submit handler may destroy this field, so the handle is checked before Blur
            // touches it.
            const Handle<InputField> self(this);
            OnSubmit.Raise(GetText());
            if (self) Blur();
            return;
        }
        case Key::Escape: return Blur();
        // The index is unsigned; raising it to at least 1 first keeps 0 from wrapping round.
        case Key::Left: return MoveCaret(std::max<std::size_t>(_caret, 1) - 1);
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(_characters.size());
    }
}

void InputField::MoveCaret(std::size_t index) {
    _caret = std::min(index, _characters.size());
    // Restarts the blink, so the caret is visible right after a key or tap, even if it could not
    // move.
    _caretMovedAt = Time::RealElapsed();
}

void InputField::Show(bool notify) {
    const std::string text = GetText();
    // Also ends the recursion when a change handler sets the same text again.
    if (text == _label->GetText()) return;
    _label->SetText(text);
    _placeholder->GetNode().SetActive(text.empty());
    if (notify) OnValueChanged.Raise(text);
}

void InputField::Draw(Painter& painter) {
    // Visible for the first half of each second since the last move: shown at 0.3 and 1.2, hidden
    // at 0.7.
    if (!_focused || std::fmod(Time::RealElapsed() - _caretMovedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Vec2 caret = _label->GetNode().LocalPosition() + _label->CaretPosition(_caret);
    painter.DrawSprite({}, Rect::Around(caret, kCaretSize * _label->FittedSize()), _label->GetColor());
}

}  // namespace od
