#pragma once

#include "app/manager.hpp"
#include "app/signals/level_signals.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/levels/multiple_level_manager.hpp"

namespace od {

class BoosterManager;

struct GameplayStartConfig {
    /// What the running progressive event collects.
    ProgressiveEventMissionType missionType = ProgressiveEventMissionType::None;

    std::string ToString() const { return "GameplayStartConfig { MissionType = " + EnumName(missionType) + " }"; }
    bool operator==(const GameplayStartConfig&) const = default;
};

/// Stands between the app and the levels: prepares the next one, starts it, and reports how its run ended.
class GameplayController final : public Component, public IManager, public Singleton<GameplayController> {
public:
    /// Builds the board's scene under its node.
    void OnCreate() override;
    void Initialize() override;

    /// Builds the next board, of the kind that the remote configuration asks for, in place of the current one.
    void PrepareGameplay();
    void StartGameplay(GameplayStartConfig config);
    /// Leaves the board paused.
    void ReturnToMenu();
    /// Goes on playing a failed level.
    void ReturnFromFail();

    /// From a run's start to its end or the return to the menu.
    bool IsActive() const { return _isActive; }
    /// Seconds from the run's start to its last change of status.
    float LevelTime() const { return _levelTime; }
    GameplayState CurrentGameplayState() const { return _state; }
    /// Null until the first is prepared.
    LevelBase* CurrentLevel() const { return _levelManager->CurrentLevel(); }

private:
    void OnLevelStatusChanged(LevelStatus status);
    void FinishGameplay(bool success);
    void InitGameplayData();
    void SetResultAmount(GameplayDataType type, int amount);
    void UpdateLevelTime();
    void ChangeCurrentGameplayState(GameplayState state);

    Handle<MultipleLevelManager> _levelManager;
    Handle<BoosterManager> _boosterManager;
    GameplayStartConfig _config;
    GameplayResultData _result;
    GameplayState _state = GameplayState::Creating;
    bool _isActive = false;
    double _levelStartTime = 0;
    float _levelTime = 0;
};

}  // namespace od
