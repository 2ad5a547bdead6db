#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace od {

class Voice;

/// Plays one clip at a time. Whether it is playing follows the frames' real time and not the sound card, so the game
/// behaves the same with and without one.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip& Clip() const { return _clip; }
    /// Takes effect at the next `Play`.
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// A factor on the speed: 2 is an octave up.
    void SetPitch(float pitch);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);
    void SetLooping(bool looping);
    void SetSpatial(bool spatial);

    /// From the beginning, or from where the same clip was paused.
    void Play();
    /// Counts as playing while it waits.
    void PlayDelayed(float seconds);
    /// Plays `clip` once, without looping, and keeps its own clip.
    void PlayOneShot(const AudioClip& clip);
    void Pause();
    void Stop();
    bool IsPlaying() const { return _state == State::Playing || _state == State::Waiting; }

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Waiting, Playing, Paused };

    void Begin(const AudioClip& clip, bool oneShot);
    void Apply();

    std::unique_ptr<Voice> _voice;
    AudioClip _clip;
    AudioClip _sounding;
    State _state = State::Stopped;
    /// Of the delay while it waits, else of the clip.
    float _secondsLeft = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _muted = false;
    bool _looping = false;
    bool _oneShot = false;
    bool _spatial = false;
};

}  // namespace od
