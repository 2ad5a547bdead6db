#pragma once

#include "gameplay/levels/merge_level.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"

namespace od {

class StageController;

struct StagedODLevelProperties {
    std::optional<LevelSaveData> levelSaveData;
    /// One for each stage; never empty.
    std::vector<StageUnlockParam> stageUnlockParams;
};

/// The staged level: a column of boxes. Merging up to a box's lock piece opens its floor, and the pile falls into the
/// next box, where every piece is smaller and the smallest kinds are gone.
class StagedODLevel final : public MergeLevel {
public:
    explicit StagedODLevel(StagedODLevelProperties properties);

    Vec2 StagePosition() const override;
    const StageController& Stages() const { return *_stageController; }
    bool IsUnlockingProcessActive() const { return CurrentGameState() == GameState::StageChanging; }

    void OnDestroy() override;

private:
    BoardSetup BuildBoard(const std::optional<LevelSaveData>& snapshot) override;
    std::optional<int> SpawnGrowthIndex() const override { return std::nullopt; }
    Routine CheckGameEndRoutine() override;
    Routine AdditionalIdleCheckRoutine(double giveUpAt) override;
    void OnSpawnFinish(GamePiece& piece) override;
    void DropGameItem(float viewportX) override;
    Routine CreateNewPieceForDrop() override;
    void OnSkinReplaced() override { ShowLockPiece(); }

    const StageUnlockParam& CurrentStage() const;
    void ShowLockPiece();
    bool IsAnyPieceFlying() const;
    void RemoveEscapedPieces();

    /// From the frozen board to the camera's arrival at the next box.
    Routine UnlockProcess();
    void FreezeForUnlock();
    Routine BreakLock();
    void UnlockStage();
    void ClearSmallPiecesFromStage(int smallestIndex);
    /// Hands the board back once the pile has landed.
    Routine StageUnlockRoutine();

    std::vector<StageUnlockParam> _stages;
    Handle<StageController> _stageController;
    RoutineHandle _stageUnlockRoutine;
};

class StagedODGameController final : public LevelControllerBase {
public:
    StagedODGameController() : LevelControllerBase(GameBaseType::StagedOD) {}
    void Initialize() override;

private:
    LevelBase& AddLevel(Node& node) override;

    std::vector<StageUnlockParam> _stageUnlockParams;
};

}  // namespace od
