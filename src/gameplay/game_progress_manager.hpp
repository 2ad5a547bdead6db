#pragma once

#include <vector>

#include "app/manager.hpp"
#include "app/saves/auto_save_data.hpp"
#include "engine/scene/component.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct GameProgressRemoteConfigs {
    static std::vector<int> DefaultThresholds() { return {20, 20, 20}; }

    /// The merges that each progress level takes; the last entry repeats.
    OD_REMOTE_KEY(std::vector<int>, GameProgressLevelThresholds, DefaultThresholds());
};

/// Where earlier versions kept the progress level. It is read once, into `GlobalSaveData`.
struct GameProgressSaveData : AAutoSaveData<GameProgressSaveData> {
    static inline Auto<int> GameProgressLevel = 1;
    static inline Auto<int> GameProgressAmount = 0;

    OD_SAVE_CLASS("Game.GameProgress.GameProgressSaveData", Local, GameProgressLevel, GameProgressAmount);
};

/// Raises the player's progress level with the merges of all boards.
class GameProgressManager final : public Component, public IManager, public Singleton<GameProgressManager> {
public:
    void OnRemoteConfigLoaded() override;
    void Initialize() override;

    /// At least 1.
    int GetProgressThresholdByLevel(int level) const;
    /// How far the current level has come, from 0 to 1.
    float CurrentProgressAmountNormalized() const;

private:
    int CurrentThreshold() const;
    void UpdateLevelProgress(int amount);

    std::vector<int> _thresholds = GameProgressRemoteConfigs::DefaultThresholds();
};

}  // namespace od
