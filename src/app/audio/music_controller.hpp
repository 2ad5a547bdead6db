#pragma once

#include "app/audio/sound_controller.hpp"
#include "app/signals/app_signals.hpp"
#include "engine/tween/tween.hpp"

namespace od {

/// Loops the music of the app's state and fades between the two. The game ships without music, so nothing calls
/// `OnLoadingFinished` or `OnSettingChanged`; to have some, bind them and name the clips in `audio.json`.
class MusicController final : public BaseSoundController {
public:
    MusicController(AudioClip menuMusic, AudioClip inGameMusic)
        : BaseSoundController(0), _menuMusic(std::move(menuMusic)), _inGameMusic(std::move(inGameMusic)) {}

    void OnCreate() override;
    /// From now on the music follows the app's state.
    void OnLoadingFinished();
    void OnAppStateChanged(AppState oldState, AppState newState);
    /// Unmuting restarts the current state's music.
    void OnSettingChanged(bool muted);

    /// From silence to the source's volume. Like `FadeOut`, it first completes a running fade.
    void FadeIn(float seconds);
    /// Ends with the source stopped and its volume restored.
    void FadeOut(float seconds, Action then = {});

private:
    void CompleteFade();
    Tween TweenVolume(float from, float to, float seconds);

    AudioClip _menuMusic;
    AudioClip _inGameMusic;
    AppState _appState = AppState::None;
    bool _followsState = false;
    Tween _fade;
};

}  // namespace od
