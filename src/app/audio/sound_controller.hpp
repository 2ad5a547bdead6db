#pragma once

#include <map>
#include <span>
#include <vector>

#include "app/audio/audio_data.hpp"
#include "engine/audio/audio_source.hpp"

namespace od {

/// A main audio source with a pool of extra ones, all on its node. Nothing plays while it is muted.
class BaseSoundController : public Component {
public:
    void Initialize(AudioDictionary sounds);

    AudioSource& Source() const { return *_sources.front(); }
    AudioSource& LastUsedSource() const { return *_lastUsed; }
    /// The first source that is free; with none free, the last one used.
    AudioSource& GetSource();

    bool IsMuted() const { return Source().IsMuted(); }
    void SetMuted(bool muted);
    /// Also raises `SettingChanged`.
    void ToggleMute(bool muted);
    float Volume() const { return Source().Volume(); }
    void SetVolume(float volume) { Source().SetVolume(volume); }
    void Toggle3D(bool on) { Source().SetSpatial(on); }

    /// The clip that the main source holds.
    void PlaySound();
    void PlaySound(AudioEnum key);
    void PlaySound(const AudioData& data);
    void PlaySound(const AudioClip& clip) { PlaySound(AudioData{clip}); }
    void PlaySoundOnSource(AudioSource& source, AudioEnum key);
    void PlaySoundOnSource(AudioSource& source, const AudioData& data) { Play(source, data, 1); }
    void PlaySoundOnSource(AudioSource& source, const AudioClip& clip) { Play(source, {clip}, 1); }
    /// On the main source.
    void PlaySoundWithDelay(AudioEnum key, float seconds);
    /// On a free source.
    void PlaySoundWithDelay(const AudioClip& clip, float seconds);
    void PlayLoopingSound(const AudioClip& clip);
    void PlayLoopingSound(AudioEnum key) { PlayLoopingSound(DataOf(key).clip); }
    /// In place of whatever the main source plays.
    void PlaySoundOnce(const AudioClip& clip);
    void PlaySoundOnce(AudioEnum key) { PlaySoundOnce(DataOf(key).clip); }
    void PlayRandomSelectionSound(std::span<const AudioEnum> keys);
    void PlayRandomSelectionSoundOnce(std::span<const AudioEnum> keys);
    void Stop() { Source().Stop(); }
    void Pause() { Source().Pause(); }

    /// True is muted.
    Event<bool> SettingChanged;

protected:
    explicit BaseSoundController(int additionalSourceCount) : _additionalSourceCount(additionalSourceCount) {}

private:
    const AudioData& DataOf(AudioEnum key) const;
    float NextPitch(AudioEnum key);
    void Play(AudioSource& source, const AudioData& data, float pitch);

    int _additionalSourceCount;
    AudioDictionary _sounds;
    std::map<AudioEnum, std::size_t> _playCounts;
    /// The main source comes first.
    std::vector<Handle<AudioSource>> _sources;
    Handle<AudioSource> _lastUsed;
};

/// The short effects.
class SoundController final : public BaseSoundController {
public:
    SoundController(int additionalSourceCount, std::vector<AudioData> coinSounds)
        : BaseSoundController(additionalSourceCount), _coinSounds(std::move(coinSounds)) {}

    void PlaySoundOnMainSource(AudioEnum key) { PlaySoundOnSource(Source(), key); }
    void PlaySingleGoldSound();

private:
    std::vector<AudioData> _coinSounds;
};

}  // namespace od
