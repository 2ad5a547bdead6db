/*
 * Four independent components that animate what is on their node: a sprite loop, a pair of turning
 * ray wheels, a typewriter and curved text. The sprite loop and the wheels advance a little each
 * frame, the typewriter runs as a routine that waits between characters, and the curve is applied
 * by a modifier that OnCreate installs on the text. The sprite loop follows real time, while the
 * wheels turn with the engine's own delta.
 */
#include "ui/framework/widgets/feedback/animated_widgets.hpp"

#include "engine/core/strings.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/engine.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {
namespace {

constexpr float kSunPopStartScale = 0.01f;

}  // namespace

void ImageSequenceWidget::Play() {
    _position = 0;
    _playing = true;
}

void ImageSequenceWidget::OnEnable() {
    if (_playOnEnable) Play();
}

void ImageSequenceWidget::OnLateUpdate() {
    if (!_playing || _spriteSet.empty()) return;
    GetNode().GetOrAdd<Image>().SetSprite(
        _spriteSet[std::min(static_cast<std::size_t>(_position), _spriteSet.size() - 1)]);
    // The fraction is kept between frames: at 10 sprites a second, 0.25 s moves 2.5 on, so 3 in a
    // set of 4 wraps to 1.5 and shows sprite 1. A negative step is cut to 0, since the position is
    // cast to an unsigned index.
    const float step = std::max(0.0f, Time::RealDelta() * sequenceTimeScale * static_cast<float>(framesPerSecond));
    _position = std::fmod(_position + step, static_cast<float>(_spriteSet.size()));
}

void JapaneseSunPop::OnCreate() {
    _canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    for (const float scale : {1.0f, 0.8f}) {
        Node& rays = theme::AddSheet(GetNode(), "sunImage").SetLocalScale(scale);
        rays.Add<Image>("theme/rays", ImageMode::Fit).SetColor(_settings.color);
        _rays.emplace_back(rays);
    }
    // With a pop to play, the node waits tiny and transparent until PlayPop; without a duration it
    // keeps its normal look from the start.
    if (_settings.popDuration <= 0) return;
    GetNode().SetLocalScale(kSunPopStartScale);
    _canvasGroup->SetAlpha(0);
}

void JapaneseSunPop::OnEnable() {
    if (_settings.playPopOnEnable) PlayPop();
}

void JapaneseSunPop::PlayPop() {
    // An earlier pop must end first, or two tweens would write the same scale.
    _pop.Kill();
    _canvasGroup->SetAlpha(1);
    _pop = Tweens().Scale(GetNode().SetLocalScale(kSunPopStartScale), 1, _settings.popDuration).Ease(Ease::Linear);
}

void JapaneseSunPop::OnUpdate() {
    float turn = _settings.turnSpeed * Time::Delta();
    for (const auto& rays : _rays) {
        rays->SetLocalRotation(std::fmod(rays->LocalRotation() + turn, 360.0f));
        // Flipping the sign for each wheel makes neighbours turn in opposite directions.
        turn = -turn;
    }
}

void AnimatedTextWidget::OnCreate() {
    _text = GetNode().GetOrAdd<Text>();
    // Held as code points, so that typing never cuts a multi-byte character in half.
    _fullText = DecodeUtf8(_text->GetText());
    _text->SetText("");
}

void AnimatedTextWidget::OnEnable() {
    if (_settings.startOnEnable) StartAnimation();
}

Routine AnimatedTextWidget::Type() {
    do {
        _text->SetText("");
        // Each wait aims at a time counted from the start, so that rounding to frames does not add up.
        double due = Time::Elapsed() + _settings.startDelay;
        for (std::size_t shown = 1; shown <= _fullText.size(); ++shown) {
            due += _settings.timePerCharacter;
            // A long frame is caught up without waiting: at 0.1 s a character, waking at 0.25
            // shows the first two at once and then waits 0.05 for the third.
            if (due > Time::Elapsed()) co_await Seconds(due - Time::Elapsed());
            _text->SetText(EncodeUtf8(std::u32string_view(_fullText).substr(0, shown)));
        }
        co_await Seconds(due + _settings.timePerCharacter + _settings.endDelay - Time::Elapsed());
        OnAnimationFinished.Raise();
    } while (_settings.loop);
}

void CurvedText::OnCreate() {
    GetNode().GetOrAdd<Text>().SetGlyphModifier(
        Guard([this](std::span<GlyphQuad> glyphs, const Rect&) { Bend(glyphs); }));
}

void CurvedText::SetText(const std::string& text) {
    GetNode().GetOrAdd<Text>().SetText(_upperCase ? Use<Localization>().ToUpper(text) : text);
}

void CurvedText::Bend(std::span<GlyphQuad> glyphs) const {
    constexpr float kSlopeStep = 0.001f;
    const Rect& rect = GetNode().LocalRect();
    if (rect.size.x <= 0) return;
    for (GlyphQuad& glyph : glyphs) {
        // Corners 0 and 2 give the glyph's middle; it turns about that point on the baseline, so
        // letters stay rigid.
        const Vec2 foot{(glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.baseline};
        const float along = (foot.x - rect.min.x) / rect.size.x;
        const float lift = _vertexCurve.Evaluate(along) * _curveScale;
        const float rise = _vertexCurve.Evaluate(along + kSlopeStep) * _curveScale - lift;
        // The slope is measured over a thousandth of the width: on 200 units that is 0.2, so a
        // rise of 0.2 tilts the glyph by 45 degrees.
        const float degrees = std::atan2(rise, rect.size.x * kSlopeStep) * kRadiansToDegrees;
        const Affine bend = Affine::From(foot + Vec2(0, lift), degrees, {1, 1});
        for (Vec2& corner : glyph.corners) corner = bend.Apply(corner - foot);
    }
}

}  // namespace od
