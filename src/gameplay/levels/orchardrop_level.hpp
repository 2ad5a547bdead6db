#pragma once

#include "gameplay/levels/merge_level.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"

namespace od {

struct OrchardropLevelProperties {
    std::optional<LevelSaveData> levelSaveData;
    std::vector<int> spawnPool;
};

/// The endless level: one box, square or U-shaped, until a piece stays above the fail line.
class OrchardropLevel final : public MergeLevel {
public:
    explicit OrchardropLevel(OrchardropLevelProperties properties);

private:
    BoardSetup BuildBoard(const std::optional<LevelSaveData>& snapshot) override;
    std::optional<int> SpawnGrowthIndex() const override { return _maxIndex; }
    Routine CheckGameEndRoutine() override;

    std::vector<int> _spawnPool;
    StageUnlockParam _stageUnlockParam;
};

class OrchardropGameController final : public LevelControllerBase {
public:
    OrchardropGameController() : LevelControllerBase(GameBaseType::Orchardrop) {}

private:
    LevelBase& AddLevel(Node& node) override;
};

}  // namespace od
