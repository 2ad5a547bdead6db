#pragma once

#include "app/audio/music_controller.hpp"
#include "app/audio/sound_controller.hpp"

namespace od {

/// Owns the two controllers, applies the player's sound and music switches, and stops the audio output while both
/// are off. To play an effect, `PlaySound` of "app/audio/audio_enum.hpp" is enough.
class AudioManager final : public Component, public Singleton<AudioManager> {
public:
    /// With the settings of `assets/data/audio.json`.
    AudioManager();
    explicit AudioManager(AudioSettings settings) : _settings(std::move(settings)) {}

    SoundController& GetSoundController() const { return *_sound; }
    MusicController& GetMusicController() const { return *_music; }

    void OnCreate() override;

private:
    AudioSettings _settings;
    Handle<SoundController> _sound;
    Handle<MusicController> _music;
};

}  // namespace od
