/*
 * Plays clips on a main audio source and a pool of extra ones. The overloads differ in how they
 * choose the source and pitch; most then reset the source completely before starting it. Mute
 * state and volume are read from the main source, so the controller must be initialised before any
 * of its other playback methods is called.
 */
#include "app/audio/sound_controller.hpp"

#include <algorithm>

#include "app/audio/tune.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

/// Leaves nothing of the source's last use behind.
void Prepare(AudioSource& source, const AudioData& data, float pitch) {
    source.Stop();
    source.SetLooping(false);
    source.SetVolume(data.volume);
    source.SetPitch(pitch);
    source.SetClip(data.clip);
}

}  // namespace

void BaseSoundController::Initialize(AudioDictionary sounds) {
    _sounds = std::move(sounds);
    _lastUsed = &GetNode().GetOrAdd<AudioSource>();
    // The main source has to stay at the front, where Source() finds it; until this line the list
    // is empty.
    _sources = {_lastUsed};
    for (int index = 0; index < _additionalSourceCount; ++index) _sources.emplace_back(&GetNode().Add<AudioSource>());
}

AudioSource& BaseSoundController::GetSource() {
    const auto free = std::ranges::find_if(_sources, [](const auto& source) { return !source->IsPlaying(); });
    // When all sources are busy the last used one stays selected, and the caller then cuts off its
    // sound.
    if (free != _sources.end()) _lastUsed = *free;
    return *_lastUsed;
}

void BaseSoundController::SetMuted(bool muted) {
    // Every source gets the same state, which is why IsMuted() can ask the main one alone.
    for (const auto& source : _sources) source->SetMuted(muted);
}

void BaseSoundController::ToggleMute(bool muted) {
    SetMuted(muted);
    SettingChanged.Raise(muted);
}

void BaseSoundController::PlaySound() {
    if (!IsMuted() && Source().Clip()) Source().Play();
}

void BaseSoundController::PlaySound(AudioEnum key) {
    // The clip is tested before a source is taken, so a key without one neither interrupts a
    // playing sound nor advances its pitch sequence.
    if (!IsMuted() && DataOf(key).clip) PlaySoundOnSource(GetSource(), key);
}

void BaseSoundController::PlaySound(const AudioData& data) {
    if (!IsMuted()) Play(GetSource(), data, 1);
}

void BaseSoundController::PlaySoundOnSource(AudioSource& source, AudioEnum key) {
    if (!IsMuted()) Play(source, DataOf(key), NextPitch(key));
}

void BaseSoundController::PlaySoundWithDelay(AudioEnum key, float seconds) {
    if (IsMuted()) return;
    // Uses pitch 1 and leaves the key's semitone sequence where it was.
    Prepare(Source(), DataOf(key), 1);
    Source().PlayDelayed(seconds);
}

void BaseSoundController::PlaySoundWithDelay(const AudioClip& clip, float seconds) {
    if (IsMuted()) return;
    AudioSource& source = GetSource();
    Prepare(source, {clip}, 1);
    source.PlayDelayed(seconds);
}

void BaseSoundController::PlayLoopingSound(const AudioClip& clip) {
    if (IsMuted()) return;
    // The current volume is passed along because Prepare overwrites it; otherwise each new loop
    // would reset it to the default of 1, and a fade-in would then aim for that.
    Prepare(Source(), {clip, Volume()}, 1);
    Source().SetLooping(true);
    Source().Play();
}

void BaseSoundController::PlaySoundOnce(const AudioClip& clip) {
    if (IsMuted()) return;
    Source().SetPitch(1);
    Source().PlayOneShot(clip);
}

void BaseSoundController::PlayRandomSelectionSound(std::span<const AudioEnum> keys) {
    if (!keys.empty()) PlaySound(Rng().Pick(keys));
}

void BaseSoundController::PlayRandomSelectionSoundOnce(std::span<const AudioEnum> keys) {
    if (!keys.empty()) PlaySoundOnce(Rng().Pick(keys));
}

const AudioData& BaseSoundController::DataOf(AudioEnum key) const {
    if (const auto entry = _sounds.find(key); entry != _sounds.end()) return entry->second;
    Log::Error("The sound table has no key {}", EnumName(key));
    // Static because a reference to it is returned. It has no semitones, so NextPitch answers 1
    // for it.
    static const AudioData silence;
    return silence;
}

float BaseSoundController::NextPitch(AudioEnum key) {
    const std::vector<int>& semitones = DataOf(key).semitones;
    // With semitones {0, 4, 7} the counts 0, 1, 2, 3 pick 0, 4, 7 and then 0 again. Each key has
    // its own count, which starts at zero on first use.
    return semitones.empty() ? 1 : AudioUtils::SemitonesToPitch(semitones[_playCounts[key]++ % semitones.size()]);
}

void BaseSoundController::Play(AudioSource& source, const AudioData& data, float pitch) {
    if (IsMuted()) return;
    Prepare(source, data, pitch);
    source.Play();
    // The caller may have chosen the source without GetSource(), so it is recorded here too.
    _lastUsed = &source;
}

void SoundController::PlaySingleGoldSound() {
    // The pick is a whole record rather than a key, so it plays with its own volume but at pitch
    // 1, whatever semitones it lists.
    if (!_coinSounds.empty()) PlaySound(Rng().Pick(_coinSounds));
}

}  // namespace od
