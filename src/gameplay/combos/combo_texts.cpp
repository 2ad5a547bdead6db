#include "gameplay/combos/combo_texts.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/particles/particle_effect.hpp"
#include "engine/text/text_renderer.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/combos/merge_piece_combo_renderer.hpp"

namespace od {

void StickerText::OnCreate() {
    constexpr Color kCocoa = Color::Hex(0x5B3319);
    constexpr float kOutline = 0.07f, kRim = 0.125f, kDepth = 0.055f;
    _rim = GetNode().Add<TextRenderer>(TextStyle{.size = _size,
                                                 .outlineColor = kWhite,
                                                 .outlineWidth = _size * kRim,
                                                 .shadowOffset = {0, -_size * kDepth},
                                                 .shadowColor = kCocoa.WithAlpha(0.45f)},
                                       board_order::kComboText);
    _letters = GetNode().Add<TextRenderer>(
        TextStyle{.size = _size, .outlineColor = kCocoa, .outlineWidth = _size * kOutline}, board_order::kComboText);
    SetAlpha(0);
}

void StickerText::SetText(const std::string& text) {
    _rim->SetText(text);
    _letters->SetText(text);
}

void StickerText::SetTerm(const std::string& term) {
    _rim->SetTerm(term);
    _letters->SetTerm(term);
}

const std::string& StickerText::GetText() const {
    return _letters->GetText();
}

float StickerText::Width() const {
    return _rim->PreferredSize().x;
}

void StickerText::SetFill(Color color) {
    _letters->SetColor(color.WithAlpha(Alpha()));
}

float StickerText::Alpha() const {
    return _letters->Alpha();
}

void StickerText::SetAlpha(float alpha) {
    _letters->SetAlpha(alpha);
    _rim->SetAlpha(alpha * alpha);  // or it would show through the fading letters and bleach them
    _letters->SetEnabled(alpha > 0);
    _rim->SetEnabled(alpha > 0);
}

void ComboText::OnCreate() {
    constexpr float kSize = 0.9f;
    _text = GetNode().AddChild("Text").Add<StickerText>(kSize);
}

void ComboText::SetCombo(int currentCombo) {
    constexpr float kScaleMultiplier = 0.15f;
    // "x6", with the highest combo sound
    constexpr auto kLargestAt = static_cast<int>(kComboSounds.size());
    _text->SetText(fmt::format("x{}", currentCombo + 1));
    GetNode().SetLocalScale(1 + kScaleMultiplier * static_cast<float>(std::clamp(currentCombo, 1, kLargestAt) - 1));
}

float ComboText::Width() const {
    return _text->Width() * GetNode().LocalScale().x;
}

void ComboText::RiseFrom(Vec2 point, float height, float seconds, Ease ease) {
    constexpr float kSlideSeconds = 0.25f;
    _moveTween.Kill();
    if (!IsShowing()) {
        GetNode().SetPosition(point);
        _moveTween = Tweens().MoveY(GetNode(), point.y + height, seconds).Ease(ease);
        return;
    }
    Tweener tweens = Tweens();
    _moveTween = tweens.Sequence()
                     .Append(tweens.Move(GetNode(), point, kSlideSeconds).Ease(Ease::OutQuad))
                     .Append(tweens.MoveY(GetNode(), point.y + height, seconds).Ease(ease));
}

void ComboText::ChangeColor(Color color, float seconds, Action onComplete) {
    constexpr float kInShare = 0.2f, kHoldShare = 0.2f, kOutShare = 0.6f;
    constexpr float kStartScale = 0.4f, kPopScale = 1.3f, kOvershoot = 3;
    constexpr float kLightening = 0.15f;  // parts a dark fruit's colour from the outline
    Node& label = _text->GetNode();
    // The next count of a quick chain takes the place of the last, rather than piling up beside it.
    const bool isShowing = IsShowing();
    _colorSequence.Kill();
    _text->SetFill(Lerp(color, kWhite, kLightening));
    _text->SetAlpha(isShowing ? 1 : 0);
    label.SetLocalScale(isShowing ? kPopScale : kStartScale);

    Tweener tweens = Tweens();
    _colorSequence = tweens.Sequence();
    _colorSequence.Append(tweens.Fade(*_text, 1, kInShare * seconds).Ease(Ease::InQuad))
        .AppendInterval(kHoldShare * seconds)
        .Append(tweens.Fade(*_text, 0, kOutShare * seconds).Ease(Ease::Linear))
        .Insert(0, tweens.Scale(label, 1.0f, (kInShare + kHoldShare) * seconds).Ease(Ease::OutBack, kOvershoot))
        .OnComplete(std::move(onComplete));
}

void ComboCongratsText::OnCreate() {
    constexpr float kSize = 1.15f, kTiltDegrees = 4;
    _particle = AddWorldEffect(GetNode(), "combo_praise", board_order::kParticles);
    _text = GetNode().AddChild("Text").SetLocalRotation(kTiltDegrees).Add<StickerText>(kSize);
}

void ComboCongratsText::SetText(const std::string& term, Color color, Vec2 point, float seconds, Ease ease,
                                Action onComplete) {
    constexpr float kInShare = 0.2f, kHoldShare = 0.4f, kOutShare = 0.2f;
    constexpr float kStartScale = 1.5f;
    constexpr float kWidest = board_layout::kLevelRect.size.x;
    Node& label = _text->GetNode();
    _congratsSequence.Kill();
    _text->SetTerm(term);
    _text->SetFill(color);
    _text->SetAlpha(0);
    const float fit = kWidest / std::max(_text->Width(), kWidest);
    label.SetLocalScale(kStartScale * fit);
    GetNode().SetPosition(point);
    _particle->Play();

    Tweener tweens = Tweens();
    _congratsSequence = tweens.Sequence();
    _congratsSequence.Append(tweens.Fade(*_text, 1, kInShare * seconds).Ease(ease))
        .Join(tweens.Scale(label, fit, kInShare * seconds).Ease(ease))
        .AppendInterval(kHoldShare * seconds)
        .Append(tweens.Fade(*_text, 0, kOutShare * seconds).Ease(ease))
        .OnComplete(std::move(onComplete));
}

}  // namespace od
