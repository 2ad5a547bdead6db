#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace od {

class ParticleSystem;

/// A burst of one happy or unhappy face, picked at random.
class EmojiFeedbackWidget final : public Component {
public:
    enum class Feedback { Positive, Negative };

    /// `awakeFeedback` plays whenever the widget is enabled.
    explicit EmojiFeedbackWidget(std::optional<Feedback> awakeFeedback = std::nullopt)
        : _awakeFeedback(awakeFeedback) {}

    void PlayPositiveFeedback() { Play(positiveEmojis); }
    void PlayNegativeFeedback() { Play(negativeEmojis); }
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Sprite> positiveEmojis{"mascot/happy", "mascot/cheer"};
    std::vector<Sprite> negativeEmojis{"mascot/sad", "mascot/think"};

private:
    void Play(const std::vector<Sprite>& emojis);

    std::optional<Feedback> _awakeFeedback;
    Handle<ParticleSystem> _particleSystem;
};

/// Plays the particle systems that are under its node when it is added, after a delay and for a time.
class UIParticleEffect final : public Component {
public:
    /// Without a positive `playDuration` it plays until stopped.
    explicit UIParticleEffect(bool playOnEnable = true, float playDelay = 0, float playDuration = -1)
        : _playOnEnable(playOnEnable), _playDelay(playDelay), _playDuration(playDuration) {}

    void Play() { Restart(_playing, PlayLater()); }
    void Stop();
    void OnCreate() override;
    void OnEnable() override { _playOnEnable ? Play() : Stop(); }

private:
    Routine PlayLater();

    std::vector<Handle<ParticleSystem>> _systems;
    RoutineHandle _playing;
    bool _playOnEnable;
    float _playDelay;
    float _playDuration;
};

}  // namespace od
