#pragma once

#include <string>

#include "engine/tween/tween.hpp"

namespace od {

class ParticleSystem;
class TextRenderer;

/// Letters in a bright colour with a dark outline and a white rim around that, so that they read on any fruit.
class StickerText final : public Component {
public:
    explicit StickerText(float size) : _size(size) {}
    void OnCreate() override;

    void SetText(const std::string& text);
    void SetTerm(const std::string& term);
    const std::string& GetText() const;
    float Width() const;
    /// Keeps the alpha.
    void SetFill(Color color);
    float Alpha() const;
    /// At 0, where it starts, it costs nothing.
    void SetAlpha(float alpha);

private:
    float _size;
    Handle<TextRenderer> _rim;
    Handle<TextRenderer> _letters;
};

/// The "x3" over a merge.
class ComboText final : public Component {
public:
    void OnCreate() override;

    /// It grows with the number of counted merges, up to the count at which the combo sound stops rising.
    void SetCombo(int currentCombo);
    /// Rises from `point`; one that is still showing slides there first.
    void RiseFrom(Vec2 point, float height, float seconds, Ease ease);
    /// Fades it in and out again in that colour; one that is still showing stays in sight and pops.
    void ChangeColor(Color color, float seconds, Action onComplete);
    bool IsShowing() const { return _colorSequence.IsActive(); }
    /// In world units, at its resting size.
    float Width() const;

private:
    Handle<StickerText> _text;
    Tween _colorSequence;
    Tween _moveTween;
};

/// The word of praise, with its burst of stars.
class ComboCongratsText final : public Component {
public:
    void OnCreate() override;

    /// A word that replaces another one takes its `onComplete` away.
    void SetText(const std::string& term, Color color, Vec2 point, float seconds, Ease ease, Action onComplete);

private:
    Handle<StickerText> _text;
    Handle<ParticleSystem> _particle;
    Tween _congratsSequence;
};

}  // namespace od
