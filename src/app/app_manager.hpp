#pragma once

#include "app/signals/app_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "engine/scene/engine.hpp"

namespace od {

/// Loading is over and the installed version may go on: the UI router's word for `AppManager::LoadingFinished`.
struct VersionCheckPassed : Signal<> {};

/// The game's root component. It takes the game from loading into the menu, owns the app's state, and runs the flow
/// between the menu and a level. The game's managers are components on its node or below, each added by one line in
/// src/game/register_managers.cpp and reached by its type:
///
///     AppManager::Instance()->Get<PlayerHealthManager>().CurrentHealth();
class AppManager final : public Component, public Singleton<AppManager> {
public:
    /// Null when the game has no such manager, or has not created it yet.
    template <class Manager>
    Manager* Find() const {
        return GetNode().GetInChildren<Manager>();
    }
    template <class Manager>
    Manager& Get() const {
        Manager* manager = Find<Manager>();
        if (!manager) Engine::ThrowNotInstalled(typeid(Manager));
        return *manager;
    }

    AppState CurrentAppState() const { return _currentAppState; }
    AppState PreviousAppState() const { return _previousAppState; }
    bool IsLoadingFinished() const {
        return _currentAppState == AppState::Menu || _currentAppState == AppState::Gameplay;
    }

    /// Ends start-up: initialises the managers and enters the menu.
    void LoadingFinished();
    /// Always true, since a level never needs a life.
    bool CanStartGamePlay() const;
    /// Builds the next level, ready to start.
    void PrepareGameplay() const;
    /// Leaves a running level for the menu; it can be resumed from there.
    void OnPauseGameplay();
    void ActivateHaptic(bool on) const;

    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void ListenForItemRequests();
    void ListenForLevelFlow();
    void ChangeCurrentAppState(AppState state);
    void SetRemoteValues() const;

    void OnStartGameplay();
    void OnSuccessToNextLevel() const;
    void ResetCurrentLevel();
    void OnGameplayFinished(bool isSuccess, const GameplayResultData& result);
    void OnFailToHome();
    void OnSuccessToHome();
    void ReturnToMenu(ReturnToMainMenuState state);

    AppState _currentAppState = AppState::None;
    AppState _previousAppState = AppState::None;
    GameplayResultData _lastGameplayResultData;
    Scope _itemWatch;
};

}  // namespace od
