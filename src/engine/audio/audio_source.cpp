/*
 * Keeps the playing state of a sound by counting down its seconds, while a voice makes it heard.
 * `Begin` takes the length from the device, sets up the voice and starts it; `OnUpdate` then
 * counts down in real time, first a delay and then the clip. The setters store their value and
 * pass all settings on through `Apply`, so a change is heard at once.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_device.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4;

}  // namespace

AudioSource::AudioSource() : _voice(std::make_unique<Voice>(Use<AudioDevice>())) {}

// Defined here because the header only declares `Voice`, and `unique_ptr` needs the whole type to
// delete it.
AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
    Apply();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    Apply();
}

void AudioSource::SetLooping(bool looping) {
    _looping = looping;
    Apply();
}

void AudioSource::SetSpatial(bool spatial) {
    _spatial = spatial;
    Apply();
}

void AudioSource::Play() {
    if (_state != State::Paused || _sounding != _clip) return Begin(_clip, false);
    _state = State::Playing;
    _voice->SetPaused(false);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    _state = State::Waiting;
    _secondsLeft = seconds;
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    Begin(clip, true);
}

void AudioSource::Pause() {
    // A delay cannot be paused; it is dropped, and a later `Play` starts at once.
    if (_state == State::Waiting) Stop();
    if (_state != State::Playing) return;
    _state = State::Paused;
    _voice->SetPaused(true);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice->Stop();
}

void AudioSource::OnUpdate() {
    if (_state == State::Waiting) {
        _secondsLeft -= Time::RealDelta();
        if (_secondsLeft <= 0) Begin(_clip, false);
    } else if (_state == State::Playing) {
        if (_spatial) Apply();
        // A clip of 2 seconds at pitch 2 is over after 1. A looping clip is not counted down and
        // so never ends here.
        if (_oneShot || !_looping) _secondsLeft -= Time::RealDelta() * _pitch;
        // The voice runs out by itself; stopping it here could cut its tail off.
        if (_secondsLeft <= 0) _state = State::Stopped;
    }
}

void AudioSource::Begin(const AudioClip& clip, bool oneShot) {
    _secondsLeft = Use<AudioDevice>().Duration(clip);
    if (_secondsLeft <= 0) return Stop();
    _state = State::Playing;
    _sounding = clip;
    _oneShot = oneShot;
    // Comes after `_oneShot` is set, since the looping passed to the voice depends on it.
    Apply();
    _voice->Play(clip);
}

void AudioSource::Apply() {
    _voice->Configure({.gain = _muted ? 0 : _volume,
                       .pitch = _pitch,
                       .looping = _looping && !_oneShot,
                       .position = _spatial ? GetNode().Position() : Vec2()});
}

}  // namespace od
