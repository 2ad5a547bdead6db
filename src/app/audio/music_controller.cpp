/*
 * Plays one looping clip for the menu and another for gameplay, with volume fades between them. A
 * state change fades the running clip out, and the completion of that fade starts the next clip
 * and its fade-in. One tween handle is shared by both directions, so each fade first completes the
 * one before it.
 */
#include "app/audio/music_controller.hpp"

namespace od {
namespace {

constexpr float kFirstFadeSeconds = 1.25f;
constexpr float kStartFadeSeconds = 1;
constexpr float kChangeFadeSeconds = 0.5f;

}  // namespace

void MusicController::OnCreate() {
    Listen<AppStateChanged>([this](AppState oldState, AppState newState) {
        // Recorded even while the music does not follow the state yet, since unmuting starts the
        // music from this value.
        _appState = newState;
        if (_followsState) OnAppStateChanged(oldState, newState);
    });
}

void MusicController::OnLoadingFinished() {
    FadeIn(kFirstFadeSeconds);
    _followsState = true;
}

void MusicController::OnAppStateChanged(AppState /*oldState*/, AppState newState) {
    if (newState != AppState::Menu && newState != AppState::Gameplay) return;
    const auto start = [this, clip = newState == AppState::Menu ? _menuMusic : _inGameMusic](float fadeSeconds) {
        PlayLoopingSound(clip);
        FadeIn(fadeSeconds);
    };
    if (Source().IsPlaying()) {
        FadeOut(kChangeFadeSeconds, [start] { start(kChangeFadeSeconds); });
    } else {
        start(kStartFadeSeconds);
    }
}

void MusicController::OnSettingChanged(bool muted) {
    if (muted) return;
    // Completing a fade-out can start the next clip, so the stop has to come after it. With the
    // source stopped, the call below starts the music at once instead of fading out first.
    CompleteFade();
    Stop();
    OnAppStateChanged(AppState::None, _appState);
}

void MusicController::FadeIn(float seconds) {
    CompleteFade();
    // The target volume is read before the source is silenced; in the other order the fade would
    // run from 0 to 0.
    _fade = TweenVolume(0, Volume(), seconds).Ease(Ease::InQuint);
    SetVolume(0);
}

void MusicController::FadeOut(float seconds, Action then) {
    CompleteFade();
    _fade = TweenVolume(Volume(), 0, seconds).OnComplete([this, volume = Volume(), then = std::move(then)] {
        // Cleared before the follow-up runs, because that may store a new fade-in here, which a
        // later reset would lose.
        _fade = {};
        Stop();
        SetVolume(volume);
        if (then) then();
    });
}

void MusicController::CompleteFade() {
    // Completing a fade-out starts the next fade-in, whose silence must not be taken for the music's volume.
    while (_fade.IsActive()) std::exchange(_fade, {}).Kill(true);
}

Tween MusicController::TweenVolume(float from, float to, float seconds) {
    return Tweens().Value(from, to, seconds, [this](float volume) { SetVolume(volume); });
}

}  // namespace od
