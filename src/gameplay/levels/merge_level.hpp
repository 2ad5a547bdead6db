#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gameplay/effects/vacuum_effector.hpp"
#include "gameplay/levels/game_state_controller.hpp"
#include "gameplay/levels/level_base.hpp"
#include "gameplay/levels/level_save_handler.hpp"
#include "gameplay/levels/merge_game_level_reward_system.hpp"
#include "gameplay/levels/small_piece_cleaner.hpp"
#include "gameplay/levels/spawn_system.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {

class BoardCamera;
class Camera;
class ComboManager;
class Dropper;
class FinishLineController;
class FruitHapticController;
class GamePieceFactory;
class GamePieceSelectionController;
class MergePieceComboRenderer;
class TargetLine;
struct GamePieceDataContainer;
struct StageUnlockParam;

/// The board of one level: aiming, dropping, merging, the score and the snapshot. A concrete level adds the box, what
/// is spawned and when the level fails. It is driven by the finger's signals, the pieces' contacts and a few routines.
class MergeLevel : public LevelBase {
public:
    ~MergeLevel() override;

    void PrepareLevel() override;
    void StartLevel() override;
    void FinishLevel(bool result) override;
    void PauseLevel() override;
    void SaveLevel() override;
    void ResetForKeepPlayingLevel() override;

    GameState CurrentGameState() const { return _state.CurrentGameState(); }
    /// A piece is waiting to be aimed and dropped.
    bool CanDrop() const { return _canDrop; }
    bool IsFailed() const { return _isLevelFail; }
    /// The piece that waits, or that was dropped and has touched nothing yet; null in between.
    GamePiece* CurrentPiece() const { return _currentPiece; }
    /// Every piece that was dropped or made. The pool keeps them alive for as long as they are listed.
    const std::vector<GamePiece*>& GamePiecesInUse() const { return _gamePiecesInUse; }
    Camera& LevelCamera() const;
    BoardCamera& CameraRig() const { return *_boardCamera; }
    GamePieceSelectionController& SelectionController() const { return *_selectionController; }
    /// The origin of the box being played.
    virtual Vec2 StagePosition() const { return GetNode().Position(); }

    /// False when there is no current piece or it is a rainbow piece already.
    bool SetCurrentPieceAsRainbow();
    /// Makes the current piece an ordinary one of that index.
    void ResetRainbowPiece(int dataIndex);
    /// Makes the current piece the largest that the level has unlocked.
    void ChangeCurrentWithMax();
    void ReplacePiecesByIndex(int setIndex);
    void ReplacePiecesById(const std::string& setId);

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveCurrentLevel(); }
    void OnDestroy() override { DestroyLevel(); }

protected:
    /// `snapshot` is the board to restore, if any.
    explicit MergeLevel(std::optional<LevelSaveData> snapshot);

    // What the kinds of level decide.

    /// Builds the box, and answers the rules that hold in it and what is spawned there.
    struct BoardSetup {
        const StageUnlockParam& stage;
        std::vector<int> spawnPool;
    };
    virtual BoardSetup BuildBoard(const std::optional<LevelSaveData>& snapshot) = 0;
    /// How far the spawn pool may grow; nothing for a fixed pool.
    virtual std::optional<int> SpawnGrowthIndex() const = 0;
    /// Calls `FailLevel` if the pile is too high. A drop stops it.
    virtual Routine CheckGameEndRoutine() = 0;
    /// The idle check waits for this each time it looks at the board, until `giveUpAt` at the latest.
    virtual Routine AdditionalIdleCheckRoutine(double /*giveUpAt*/) { co_return; }
    /// A piece made by a merge is ready to join in.
    virtual void OnSpawnFinish(GamePiece& piece);
    virtual void DropGameItem(float viewportX);
    virtual Routine CreateNewPieceForDrop();
    virtual void OnSkinReplaced() {}

    // Building blocks for them.

    GamePieceFactory& Factory() const { return *_factory; }
    bool IsLastPieceFlying() const { return _isLastPieceFlying; }
    bool IsIdleCheckRunning() const { return _idleCheckRoutine.IsActive(); }
    /// Pieces are set moving other than by a drop: popups wait until the idle check finds the board at rest again.
    void BeginAction();
    float FailLineY() const;

    /// Sizes, masses and what a clearing takes follow these rules from now on.
    void ApplyStage(const StageUnlockParam& stage);
    /// Moves the spawn point, the current piece and the fail line to the box at `StagePosition`.
    void MoveToStagePosition();
    void CreateNextPiece(Vec2 position);
    /// Where the current piece waits, or where the next one will appear.
    Vec2 PossibleSpawnPosition() const { return _possibleSpawnPosition; }
    void SetDropAllowed(bool allowed);
    /// Takes it off the board and back to the pool.
    void RemovePiece(GamePiece& piece);
    void DiscardCurrentPiece();
    /// While frozen, new pieces do not move either.
    void SetFrozen(bool frozen);
    bool MayPiecesMove() const { return !_isFrozen && !_smallPieceCleaner.IsClearing(); }
    /// From the continue until the clearing that it bought is over.
    bool IsReviving() const {
        return _isLevelFail && (_clearSmallPiecesRoutine.IsActive() || _smallPieceCleaner.IsClearing());
    }
    void StartIdleCheck();
    void FailLevel();

    /// From wall to wall for aiming, in the box's own space.
    Rect _levelRect;
    GameStateController _state;
    std::optional<SpawnSystem> _spawnSystem;
    SmallPieceCleaner _smallPieceCleaner;
    /// The highest index unlocked for spawning; it grows by one at a time.
    int _maxIndex = 0;
    /// The highest index made in this level.
    int _reachedMaxIndex = 0;

private:
    /// Two pieces have gone, and the one they make is a frame away.
    struct Merge {
        int mergedIndex = 0;
        Vec2 point;
        /// 0 outside a combo, then 2, 3, ...
        int comboCount = 0;
    };

    void SubscribeEvents();
    void CreateLevel();
    bool CreateLevelFromSave(const LevelSaveData& snapshot);
    void CreateLevelWithoutSave();
    void SaveCurrentLevel();
    /// The board without the pieces `leaving`.
    LevelSnapshot Snapshot(std::span<GamePiece* const> leaving = {});
    /// A piece was dropped or merged: the board is saved once, late in this frame, with all that the frame paid.
    void SaveAtEndOfFrame();
    void DestroyLevel();

    Vec2 SpawnPosition() const;
    float WorldX(float viewportX) const;
    void AimAt(float worldX);
    void SnapGameItem(float viewportX);
    void MoveGameItem(Vec2 viewportPosition, float viewportDelta);
    void OnFirstContact();
    void CreatePieceToDrop(int index, Vec2 position);
    void OnCurrentPieceChanged();
    void ReplacePieces();
    GamePiece& AddPiece(int index, Vec2 position);
    void AddPieceToList(GamePiece& piece);
    void OnPieceListChanged();
    bool IsBoardBusy() const;
    bool IsMergeSettling() const;
    void StartGameCheck();
    Routine ReportFailAgain();
    void UpdateFinishLine();

    // merge_level_merging.cpp
    void OnGamePieceMerge(GamePiece& source, GamePiece& target);
    int DoComboOperations(int mergedIndex, Vec2 point);
    void DoScoreOperations(int mergedIndex);
    /// A restored board's merges under way go on once its pieces move, as they would have: the push, then the piece.
    void FinishRestoredMerges();
    Routine CreateMergePieceRoutine(Merge merge);
    void CreateMergePiece(const Merge& merge);
    /// What a piece made by a merge earns: counters, the race's fruit, missions.
    void PayForMergePiece(int index, Vec2 point);
    void IncreaseMaxIndex();
    float NormalizedIndex(int index) const;
    void OnGamePieceBreak(GamePiece& piece);

    // merge_level_routines.cpp
    Routine IdleCheckRoutine();
    Routine AnnounceSettledRoutine();
    void ClearSmallPieces();
    Routine ClearSmallPiecesRoutine();
    void OnSmallPiecesCleared();
    /// Owes the player `amount` pieces of the bought start until they have fallen in.
    void GiveStartPieces(int amount);
    Routine CreatePieceByAmount(std::vector<int> indexes);
    void StartPlayRoutines();
    void StopPlayRoutines();
    Routine BlinkControllerRoutine();
    Routine CountingRoutine();

    std::optional<LevelSaveData> _snapshot;
    Handle<BoardCamera> _boardCamera;
    Handle<GamePieceFactory> _factory;
    Handle<GamePieceSelectionController> _selectionController;
    Handle<TargetLine> _targetLine;
    Handle<Dropper> _dropper;
    Handle<FinishLineController> _finishLine;
    Handle<FruitHapticController> _haptics;
    Handle<MergePieceComboRenderer> _comboRenderer;
    std::unique_ptr<ComboManager> _comboManager;
    VacuumEffector _vacuum;
    MergeGameLevelRewardSystem _rewardSystem;

    std::vector<GamePiece*> _gamePiecesInUse;
    std::vector<Merge> _pendingMerges;
    /// Saved while under way, they wait for the restored board to start.
    std::vector<Merge> _restoredMerges;
    /// From each merge until the board has settled after it.
    std::vector<RoutineHandle> _mergeRoutines;
    GamePiece* _currentPiece = nullptr;
    /// Where the current piece is, or the next will appear.
    Vec2 _possibleSpawnPosition;
    bool _canDrop = false;
    /// The finger has placed the current piece since the last drop.
    bool _isSnapped = false;
    bool _isLastPieceFlying = false;
    /// The top of the box into which the last piece was dropped.
    float _dropTop = 0;
    /// The physics steps that it has fallen since, or since the board was last frozen or let go.
    int _fallSteps = 0;
    /// The last piece dropped, from its first contact until the next piece is due.
    PieceRef _landingPiece;
    /// Behind the menu. A failed board and one whose lock is being broken are frozen too.
    bool _isPaused = true;
    bool _isFrozen = true;
    bool _isLevelFail = false;
    /// Since the last snapshot, as `_createdPieces`.
    bool _isLevelChanged = false;
    bool _isSnapshotDue = false;
    std::vector<int> _createdPieces;
    int _playTime = 0;
    int _startPiecesOwed = 0;
    /// Game times before which no next piece comes and the board does not count as settled.
    double _nextPieceTime = 0;
    double _idleTime = 0;
    double _lastDropTime = 0;

    Scope _whilePrepared;
    Subscription _firstContact;
    RoutineHandle _checkGameEndRoutine;
    RoutineHandle _newPieceGenerateRoutine;
    RoutineHandle _idleCheckRoutine;
    RoutineHandle _announceSettledRoutine;
    RoutineHandle _startWithPiecesRoutine;
    RoutineHandle _clearSmallPiecesRoutine;
    RoutineHandle _blinkingRoutine;
    RoutineHandle _countingRoutine;
};

}  // namespace od
