/*
 * Plays a column of boxes in which the lock piece of the current box opens the way to the next
 * one. A finished piece reaches OnSpawnFinish, which either hands it to the base level or queues
 * UnlockProcess with the stage controller. That routine freezes the board, breaks the lock,
 * switches to the next stage's rules and moves the camera, after which StageUnlockRoutine waits
 * for the pile and restores the Idle state. The StageChanging state ties these steps together, and
 * the controller's current index decides what CurrentStage, StagePosition and the lock refer to.
 */
#include "gameplay/stages/staged_od_level.hpp"

#include <algorithm>

#include "gameplay/board/board_camera.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/pieces/game_piece_factory.hpp"
#include "gameplay/stages/stage_controller.hpp"

namespace od {
namespace {

constexpr float kUnlockZoom = 1.1f;
constexpr float kZoomOutSeconds = 0.5f;
constexpr float kZoomBackSeconds = 2;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 0.25f;
constexpr float kCameraMoveSeconds = 1;
constexpr float kFailCheckDelay = 0.25f;
/// A piece this far from the box has left the column.
constexpr float kEscapeDistance = 30;

// Takes the list by value, so callers can remove pieces from the level while they loop over the
// result.
template <class Predicate>
std::vector<GamePiece*> Matching(std::vector<GamePiece*> pieces, Predicate predicate) {
    std::erase_if(pieces, [&](const GamePiece* piece) { return !predicate(*piece); });
    return pieces;
}

}  // namespace

StagedODLevel::StagedODLevel(StagedODLevelProperties properties)
    : MergeLevel(std::move(properties.levelSaveData)), _stages(std::move(properties.stageUnlockParams)) {}

MergeLevel::BoardSetup StagedODLevel::BuildBoard(const std::optional<LevelSaveData>& snapshot) {
    if (!snapshot) {
        OrchardropSaveData::lastStage = 0;
    } else if (_reachedMaxIndex == 0) {
        // The record is rebuilt from the board only while it is still zero: saved pieces 2, 5 and
        // 3 give 5, capped at the factory's highest index.
        const int highest = std::ranges::max(snapshot->currentLevelPieces, {}, &PieceSaveData::index).index;
        _reachedMaxIndex = std::clamp(highest, 0, Factory().MaxIndex());
    }
    std::vector<int> lockIndexes;
    for (const StageUnlockParam& stage : _stages) lockIndexes.push_back(stage.unlockPieceIndex);
    // ShowLockPiece and CurrentStage both read the controller, so it has to exist before either is
    // called. The lock indexes keep the order of _stages, which lets one stage index serve both
    // lists.
    _stageController = GetNode().AddChild("Stages").Add<StageController>(std::move(lockIndexes), _reachedMaxIndex);
    ShowLockPiece();
    _levelRect = _levelRect.Inset(board_layout::kAimInsets);
    return {CurrentStage(), CurrentStage().SpawnPool()};
}

void StagedODLevel::OnDestroy() {
    if (IsUnlockingProcessActive()) Send<StageUnlockedAnimEnd>();  // or the interface would stay faded out
    MergeLevel::OnDestroy();
}

Vec2 StagedODLevel::StagePosition() const {
    return _stageController->CurrentStageArea().GetNode().Position();
}

const StageUnlockParam& StagedODLevel::CurrentStage() const {
    return _stages[_stageController->CurrentStageIndex()];
}

void StagedODLevel::ShowLockPiece() {
    _stageController->CurrentStageArea().Lock().Lock(Factory().GetItemVisualByIndex(_stageController->LockItemIndex()));
}

bool StagedODLevel::IsAnyPieceFlying() const {
    return std::ranges::any_of(GamePiecesInUse(), &GamePiece::IsFlyingGamePiece);
}

void StagedODLevel::DropGameItem(float viewportX) {
    if (CanDrop() && !IsFailed() && !IsAnyPieceFlying()) MergeLevel::DropGameItem(viewportX);
}

Routine StagedODLevel::CreateNewPieceForDrop() {
    co_await MergeLevel::CreateNewPieceForDrop();
    StartIdleCheck();
}

// Fails the level when a piece that was above the line comes to rest without sinking below it. The
// pieces are collected once, after the delay, and then followed frame by frame. With the line at
// 4, a piece at 4.5 with velocity -1 is still falling and stays watched; stopping at 4.2 fails the
// level, while stopping at 3.8 ends the watch on it.
Routine StagedODLevel::CheckGameEndRoutine() {
    co_await Seconds(kFailCheckDelay);
    if (IsUnlockingProcessActive() || IsAnyPieceFlying()) co_return;

    const float line = FailLineY();
    const auto above = Matching(GamePiecesInUse(), [=](const GamePiece& piece) { return piece.Position().y > line; });
    std::vector<PieceRef> watched(above.begin(), above.end());
    while (!watched.empty()) {
        // Must come first in each frame, because hasStopped dereferences the piece and a merge or
        // removal may have emptied the reference.
        std::erase_if(watched, [](const PieceRef& piece) { return !piece.Get() || !piece.Get()->IsSimulated(); });
        const auto hasStopped = [](const PieceRef& piece) { return piece.Get()->Velocity().y >= 0; };
        for (const PieceRef& piece : watched) {
            if (hasStopped(piece) && piece.Get()->Position().y >= line) {
                FailLevel();
                co_return;
            }
        }
        std::erase_if(watched, hasStopped);
        co_await NextFrame();
    }
}

Routine StagedODLevel::AdditionalIdleCheckRoutine(double giveUpAt) {
    // Also while waiting, since a piece that has escaped never lands.
    for (RemoveEscapedPieces(); IsAnyPieceFlying() && Time::Elapsed() < giveUpAt; RemoveEscapedPieces()) {
        co_await NextFrame();
    }
    // One still on its way to the box, or held above it in thick drag, would bar every drop: it lands where it is.
    for (GamePiece* piece : GamePiecesInUse()) {
        if (piece->IsFlyingGamePiece()) piece->GetNode().SetLayer(board_layer::kGamePiece);
    }
}

void StagedODLevel::RemoveEscapedPieces() {
    const auto hasEscaped = [origin = StagePosition()](const GamePiece* piece) {
        return Distance(piece->Position(), origin) > kEscapeDistance;
    };
    const auto& pieces = GamePiecesInUse();
    // The search starts again from the beginning after each removal, since RemovePiece changes the
    // list and the old iterator can't be relied on.
    for (auto piece = std::ranges::find_if(pieces, hasEscaped); piece != pieces.end();
         piece = std::ranges::find_if(pieces, hasEscaped)) {
        if (*piece == CurrentPiece()) (*piece)->OnFirstCollision.Raise();  // or no next piece would come
        RemovePiece(**piece);
    }
}

void StagedODLevel::OnSpawnFinish(GamePiece& piece) {
    if (_stageController->OpensStage(piece.DataIndex())) {
        // The piece that opens the stage is kept out of physics and never reaches the base
        // handler; BreakLock later looks it up by its index and uses it as the key.
        piece.DisablePhysics();
        _stageController->AddStageUnlockProcess([this] { return UnlockProcess(); });
    } else {
        MergeLevel::OnSpawnFinish(piece);
    }
}

Routine StagedODLevel::UnlockProcess() {
    co_await Until([this] { return MayPiecesMove(); });  // not behind the menu, after a fail or during a clearing
    // When one unlock follows another before the board was handed back, the state is still
    // StageChanging, so the start message is not sent twice.
    if (!IsUnlockingProcessActive()) FreezeForUnlock();
    // A hand-back left over from the previous unlock would otherwise set the state to Idle in the
    // middle of this one.
    _stageUnlockRoutine.Stop();
    CameraRig().ZoomTo(kUnlockZoom, kZoomOutSeconds);
    co_await BreakLock();

    UnlockStage();
    // UnlockStage has already advanced the index, so this is the position of the next box.
    CameraRig().MoveTo(StagePosition(), kCameraMoveSeconds);
    co_await Seconds(kCameraMoveSeconds);

    for (GamePiece* piece : GamePiecesInUse()) piece->GrowAfterStageUnlock();
    CameraRig().ZoomTo(1, kZoomBackSeconds);
    Restart(_stageUnlockRoutine, StageUnlockRoutine());
}

void StagedODLevel::FreezeForUnlock() {
    BeginAction();
    SetFrozen(true);
    for (GamePiece* piece : GamePiecesInUse()) piece->SetAsFlyingPiece();
    Send<StageUnlockedAnimStart>();
    _state.ChangeGameState(GameState::StageChanging);
    SetDropAllowed(false);
}

Routine StagedODLevel::BreakLock() {
    const bool isKeySpent = OrchardropRemoteConfig::CanStageUnlockPieceBeDestroy;
    const auto found = std::ranges::find(GamePiecesInUse(), _stageController->LockItemIndex(), &GamePiece::DataIndex);
    // Held as a reference that can become empty, because the piece may vanish during the waits
    // below. With no matching piece the lock still breaks, just without the key's animation.
    const PieceRef key(found == GamePiecesInUse().end() ? nullptr : *found);
    LockController& lock = _stageController->CurrentStageArea().Lock();
    if (GamePiece* piece = key.Get()) {
        piece->DisablePhysics();
        co_await Seconds(piece->PlayUnlockAnimation(StagePosition(), lock.LockItemPosition(), !isKeySpent));
    }

    CameraRig().Shake(kShakeStrength, kShakeSeconds);
    lock.Unlock();
    co_await Seconds(kShakeSeconds);
    if (GamePiece* piece = key.Get(); piece && isKeySpent) RemovePiece(*piece);
}

void StagedODLevel::UnlockStage() {
    // The door belongs to the box being left, so it opens before the index advances. Everything
    // after IncreaseStage works on the new stage, and the spawn pool is replaced before the
    // clearing, which may create a new piece to drop.
    _stageController->CurrentStageArea().OpenDoor();
    _stageController->IncreaseStage();
    ShowLockPiece();
    _spawnSystem->UpdateSpawnPool(CurrentStage().SpawnPool());
    ApplyStage(CurrentStage());

    ClearSmallPiecesFromStage(CurrentStage().minMaxIndex.x);
    SetDropAllowed(false);
    SetFrozen(false);
    for (GamePiece* piece : GamePiecesInUse()) piece->ShrinkBeforeStageUnlock();
}

void StagedODLevel::ClearSmallPiecesFromStage(int smallestIndex) {
    const auto isTooSmall = [=](const GamePiece& piece) { return piece.DataIndex() < smallestIndex; };
    if (CurrentPiece() && isTooSmall(*CurrentPiece())) {
        // Where a piece waits to be dropped, not where a dropped one was caught in its fall.
        DiscardCurrentPiece();
        CreateNextPiece(PossibleSpawnPosition());
    }
    for (GamePiece* piece : Matching(GamePiecesInUse(), isTooSmall)) {
        GamePieceParticlePoolController::Instance()->PlayRevive(*piece);
        RemovePiece(*piece);
    }
}

// Passed boxes are removed only after the idle check has ended, when the pile no longer falls
// through them.
Routine StagedODLevel::StageUnlockRoutine() {
    StartIdleCheck();
    co_await Until([this] { return !IsIdleCheckRunning(); });
    _stageController->RemovePassedStages();
    MoveToStagePosition();
    _state.ChangeGameState(GameState::Idle, true);
    Send<StageUnlockedAnimEnd>();
}

void StagedODGameController::Initialize() {
    auto remote = StagedODRemoteConfig::StageUnlockParams();
    // Remote stages replace the defaults as a whole; the two lists are never mixed.
    _stageUnlockParams = remote ? std::move(*remote) : StagedODDefaultsSO::Load().stageUnlockParam;
}

LevelBase& StagedODGameController::AddLevel(Node& node) {
    return node.Add<StagedODLevel>(StagedODLevelProperties{LevelSaveHandler::LoadCurrentLevel(), _stageUnlockParams});
}

}  // namespace od
