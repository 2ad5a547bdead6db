#pragma once

#include <string>
#include <vector>

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace od {

/// Loops the image on its node through a set of sprites, in real time.
class ImageSequenceWidget final : public Component {
public:
    explicit ImageSequenceWidget(std::vector<Sprite> spriteSet, bool playOnEnable = true)
        : _spriteSet(std::move(spriteSet)), _playOnEnable(playOnEnable) {}

    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    void OnEnable() override;
    void OnLateUpdate() override;

    int framesPerSecond = 10;
    float sequenceTimeScale = 1;

private:
    std::vector<Sprite> _spriteSet;
    bool _playOnEnable;
    bool _playing = false;
    /// Counted in sprites.
    float _position = 0;
};

struct SunPopSettings {
    Color color;
    bool playPopOnEnable = true;
    float popDuration = 0.3f;
    /// Degrees a second.
    float turnSpeed = 10;
};

/// Two wheels of rays, filling the node, that pop out and turn against each other.
class JapaneseSunPop final : public Component {
public:
    explicit JapaneseSunPop(const SunPopSettings& settings = {}) : _settings(settings) {}

    void PlayPop();
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    SunPopSettings _settings;
    Handle<CanvasGroup> _canvasGroup;
    std::vector<Handle<Node>> _rays;
    Tween _pop;
};

struct TypewriterSettings {
    float timePerCharacter = 0.1f;
    float startDelay = 0;
    float endDelay = 0;
    bool loop = true;
    bool startOnEnable = true;
};

/// Types out, a character at a time, what the text on its node says when this is added.
class AnimatedTextWidget final : public Component {
public:
    explicit AnimatedTextWidget(const TypewriterSettings& settings = {}) : _settings(settings) {}

    void StartAnimation() { Restart(_typing, Type()); }
    void OnCreate() override;
    void OnEnable() override;

    Event<> OnAnimationFinished;

private:
    Routine Type();

    TypewriterSettings _settings;
    Handle<Text> _text;
    std::u32string _fullText;
    RoutineHandle _typing;
};

/// Bends the text on its node along a curve over the node's width, whose values times `curveScale` are the lift.
class CurvedText final : public Component {
public:
    /// Two humps.
    static Curve DefaultCurve() { return {{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}}; }

    explicit CurvedText(Curve vertexCurve = DefaultCurve(), float curveScale = 1, bool upperCase = false)
        : _vertexCurve(std::move(vertexCurve)), _curveScale(curveScale), _upperCase(upperCase) {}

    const std::string& GetText() const { return GetNode().GetOrAdd<Text>().GetText(); }
    void SetText(const std::string& text);
    void OnCreate() override;

private:
    void Bend(std::span<GlyphQuad> glyphs) const;

    Curve _vertexCurve;
    float _curveScale;
    bool _upperCase;
};

}  // namespace od
