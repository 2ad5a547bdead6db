/*
 * Builds the sound and music controllers on two child nodes and connects them to the player's
 * switches. A switch signal is saved first and then passed to its controller, whose change event
 * in turn decides whether the audio device keeps running. The free functions at the end let other
 * code play an effect without holding the manager.
 */
#include "app/audio/audio_manager.hpp"

#include "app/saves/global_save_data.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/data.hpp"
#include "engine/scene/engine.hpp"

namespace od {

AudioManager::AudioManager() : AudioManager(Data::Load("audio").As<AudioSettings>()) {}

void AudioManager::OnCreate() {
    _sound = &GetNode().AddChild("Sound").Add<SoundController>(_settings.additionalSourceCount, _settings.coinSounds);
    _music = &GetNode().AddChild("Music").Add<MusicController>(_settings.menuMusic, _settings.inGameMusic);
    // Both controllers get their sources here, before the first toggle below: the handler for
    // either one asks both whether they are muted.
    _sound->Initialize(_settings.sounds);
    _music->Initialize(_settings.sounds);

    Listen<ChangeSoundState>([this](bool on) {
        GlobalSaveData::IsSoundEnabled = on;
        _sound->ToggleMute(!on);
    });
    Listen<ChangeMusicState>([this](bool on) {
        GlobalSaveData::IsMusicEnabled = on;
        _music->ToggleMute(!on);
    });
    // One unmuted controller is enough: with sound off and music on, the test is false or true,
    // and the output keeps running.
    const auto checkTotalMute = [this] {
        Use<AudioDevice>().SetOutputRunning(!_sound->IsMuted() || !_music->IsMuted());
    };
    Listen(_sound->SettingChanged, checkTotalMute);
    Listen(_music->SettingChanged, checkTotalMute);

    _sound->ToggleMute(!GlobalSaveData::IsSoundEnabled);
    _music->ToggleMute(!GlobalSaveData::IsMusicEnabled);
    Use<AudioDevice>().SetOutputRunning(true);
}

void PlaySound(AudioEnum key) {
    if (const AudioManager* audio = AudioManager::Instance()) audio->GetSoundController().PlaySound(key);
}

void PlaySingleGoldSound() {
    if (const AudioManager* audio = AudioManager::Instance()) audio->GetSoundController().PlaySingleGoldSound();
}

}  // namespace od
