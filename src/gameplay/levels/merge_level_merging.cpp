/*
 * Carries a merge from contact to the settled board. `OnGamePieceMerge` removes both pieces,
 * scores them and starts a routine that makes the next larger piece a frame later; until then the
 * merge is kept in `_pendingMerges`. The routine then waits on the idle check that all merges
 * share before it lets the state go back to Idle. Breaking a piece also ends up here, but earns no
 * score and leaves no new piece.
 */
#include <algorithm>

#include "app/audio/audio_enum.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/core/saturating.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board_features.hpp"
#include "gameplay/combos/combo_manager.hpp"
#include "gameplay/combos/merge_piece_combo_renderer.hpp"
#include "gameplay/effects/force_effectors.hpp"
#include "gameplay/effects/fruit_haptic_controller.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece_factory.hpp"

namespace od {
namespace {

constexpr int kPointsPerIndex = 3;
constexpr int kWatermelonIndex = 10;
constexpr double kIdleWaitAfterMerge = 0.75;
/// Making the largest piece is celebrated like a combo of this length.
constexpr int kTopPieceParticleLevel = 5;

/// Mission types count the kinds of piece from 1.
void CollectForMission(int pieceIndex, int amount) {
    if (static_cast<int>(Use<BoardFeatures>().missionType()) != pieceIndex + 1) return;
    Send<ProgressEarned>({ProgressItemType::ProgressiveFruit, amount},
                         {DiffReason::progressive_event, DiffReasonAction::progressive_event_claimed});
}

}  // namespace

void MergeLevel::OnGamePieceMerge(GamePiece& source, GamePiece& target) {
    // Set before `BeginAction`, which only ever raises this time, so that the check it starts
    // waits 0.75 s rather than its usual 0.25 s.
    _idleTime = Time::Elapsed() + kIdleWaitAfterMerge;
    BeginAction();
    _state.ChangeGameState(GameState::PieceMerging);
    // Index and midpoint are read first, because `RemovePiece` hands both pieces back to the pool.
    Merge merge{source.DataIndex(), Lerp(source.Position(), target.Position(), 0.5f)};
    RemovePiece(source);
    RemovePiece(target);

    merge.comboCount = DoComboOperations(merge.mergedIndex, merge.point);
    if (merge.comboCount == 0) PlaySound(AudioEnum::Merge);
    Send<UpdateGameProgress>(1);
    DoScoreOperations(merge.mergedIndex);
    _haptics->PlayMergeHaptic(merge.mergedIndex);

    // Nothing is larger than this index, so no routine starts. The merge is counted one slot past
    // the last index, which means `_createdPieces` needs `MaxIndex() + 2` entries.
    if (merge.mergedIndex == _factory->MaxIndex()) {
        ++_createdPieces[merge.mergedIndex + 1];
        GamePieceParticlePoolController::Instance()->PlayMerge(merge.point, source, kTopPieceParticleLevel);
        return;
    }
    if (merge.mergedIndex == kWatermelonIndex) {
        LevelSaveHandler::SaveWatermelonMerge(true);
        OrchardropSaveData::IncreaseMergedWatermelonCount();
    }
    // Finished routines are dropped here, or the list would grow with every merge of the level.
    std::erase_if(_mergeRoutines, [](const RoutineHandle& routine) { return !routine.IsActive(); });
    _mergeRoutines.push_back(Start(CreateMergePieceRoutine(merge)));
}

int MergeLevel::DoComboOperations(int mergedIndex, Vec2 point) {
    // Outside a combo the push happens at once, with no body to go with it. In a combo it is left
    // to `CreateMergePiece`, which has the new piece by then.
    if (!_comboManager || !_comboManager->Trigger()) {
        GameAreaForceEffector::ApplyForce(nullptr, point, NormalizedIndex(mergedIndex), 0);
        return 0;
    }
    if (ComboSystemRemoteSettings::ComboSystemRendererEnabled) {
        _comboRenderer->SetInitialPosition(point);
        _comboRenderer->ChangeColor(_factory->GetItemVisualByIndex(mergedIndex + 1).color);
    }
    return _comboManager->CurrentCombo() + 1;
}

void MergeLevel::DoScoreOperations(int mergedIndex) {
    using Saved = OrchardropSaveData;
    // Two pieces of index 2 give 3 * (2 + 1) = 9 points, and the sum stops at the type's limit
    // instead of wrapping.
    Saved::lastScore = SaturatingAdd(Saved::lastScore, kPointsPerIndex * (mergedIndex + 1));
    Send<ScoreChanged>(Saved::lastScore);
    if (Saved::lastScore <= Saved::bestScore) return;

    // Keeps the old best before it is overwritten below. With a best of 90, a score of 99 stores a
    // difference of 9, and a later 111 stores 21, as the 90 stays.
    if (Saved::lastSavedScore == 0) Saved::lastSavedScore = Saved::bestScore;
    Saved::userHighScoreDifference = RoundToInt(std::abs(double{1} * Saved::lastScore - Saved::lastSavedScore));
    Saved::bestScore = Saved::lastScore;
    Send<BestScoreChanged>(Saved::bestScore);
}

Routine MergeLevel::CreateMergePieceRoutine(Merge merge) {
    _pendingMerges.push_back(merge);
    co_await NextFrame();
    // Each merge waits one frame, so the front entry is this one as long as routines resume in the
    // order they began.
    _pendingMerges.erase(_pendingMerges.begin());
    _checkGameEndRoutine.Stop();
    CreateMergePiece(merge);

    // A merge during the wait restarts this same check, so the earlier routine waits for the later
    // merge to settle too.
    StartIdleCheck();
    // A clearing ends in Idle by itself; going there sooner would let a drop in while pieces are still popping.
    co_await Until([this] {
        return !IsIdleCheckRunning() && CurrentGameState() != GameState::PieceMoving &&
               CurrentGameState() != GameState::BoardClearing;
    });
    _state.ChangeGameState(GameState::Idle);
    StartGameCheck();
}

void MergeLevel::CreateMergePiece(const Merge& merge) {
    const int index = merge.mergedIndex + 1;
    // Goes up by one step even if the gap is wider: with `_maxIndex` at 4, making index 6 unlocks
    // 5.
    if (_maxIndex < index) IncreaseMaxIndex();
    GamePiece& piece = _factory->CreateByIndex(index);
    ++_createdPieces[index];
    piece.SetCreatedFromMerge(merge.comboCount);
    piece.GetNode().SetPosition(merge.point);
    AddPieceToList(piece);
    ReportCreatedPiece(index, merge.point);
    _reachedMaxIndex = std::max(_reachedMaxIndex, index);

    const int particleLevel = index == _factory->MaxIndex() ? kTopPieceParticleLevel : merge.comboCount;
    GamePieceParticlePoolController::Instance()->PlayMerge(merge.point, piece, particleLevel);
    piece.SpawnFromMerge([this, &piece] { OnSpawnFinish(piece); });

    const int comboIndex = merge.comboCount - 1;
    // The area push is the fallback for when the vacuum declines. The first merge that counts as a
    // combo has count 2 and so passes 1.
    if (merge.comboCount > 0 && !_vacuum.ApplyForce(piece, comboIndex)) {
        GameAreaForceEffector::ApplyForce(&piece.GetBody(), merge.point, NormalizedIndex(merge.mergedIndex),
                                          comboIndex);
    }
}

void MergeLevel::OnSpawnFinish(GamePiece& piece) {
    // On a frozen board or during a clearing the piece stays without physics, or it would move
    // among pieces that are held still.
    if (!MayPiecesMove()) return;
    piece.EnablePhysics();
    piece.Force2Up();
}

void MergeLevel::ReportCreatedPiece(int index, Vec2 point) {
    if (index == kWatermelonIndex) OrchardropSaveData::IncreaseWatermelonCount();
    if (Use<BoardFeatures>().tournamentFruitIndex() == index) {
        Send<ProgressEarned>({ProgressItemType::Fruit, 1},
                             {DiffReason::watermelon_race, DiffReasonAction::tournament_collect});
        Send<TournamentTargetFruitCreated>(LevelCamera().WorldToViewport(point));
    }
    // Missions count the two pieces used up, not the one made: making index 4 reports index 3
    // twice.
    CollectForMission(index - 1, 2);
}

void MergeLevel::IncreaseMaxIndex() {
    // The index rises even where the container has no such piece; only the signal is held back
    // then.
    const GamePieceData* unlocked = _factory->Container().GetPieceByIndex(++_maxIndex);
    if (unlocked && _maxIndex >= OrchardropRemoteConfig::NewPieceUnlockIndex) {
        Send<NewPieceUnlocked>(_maxIndex, unlocked->name, _factory->GetItemVisualByIndex(_maxIndex));
    }
}

float MergeLevel::NormalizedIndex(int index) const {
    return InverseLerp(0, static_cast<float>(_factory->MaxIndex()), static_cast<float>(index));
}

void MergeLevel::OnGamePieceBreak(GamePiece& piece) {
    if (piece.IsTriggered() || &piece == _currentPiece) return;
    CollectForMission(piece.DataIndex(), 1);
    RemovePiece(piece);
    PlaySound(AudioEnum::Merge);
    HapticHelper::Play(HapticType::MediumImpact);
    UpdateFinishLine();
    BeginAction();  // what lay on it falls
    // The hammer is paid for in this frame, and the board would otherwise wait for its next rest.
    _isLevelChanged = true;
    SaveCurrentLevel();
}

}  // namespace od
