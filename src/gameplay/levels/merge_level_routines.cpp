#include <algorithm>

#include "app/common/app_log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/combos/combo_manager.hpp"
#include "gameplay/combos/merge_piece_combo_renderer.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {
namespace {

bool IsMoving(const GamePiece* piece) {
    constexpr float kRestingSpeed = 0.1f;
    return piece->Velocity().LengthSquared() > kRestingSpeed * kRestingSpeed;
}

/// The fuller the board, the more often someone blinks.
float SecondsToNextBlink(std::size_t pieceCount) {
    constexpr Vec2 kAlone{2, 4}, kCrowded{0.5f, 2};
    constexpr float kCrowd = 10;
    const Vec2 range = Lerp(kAlone, kCrowded, InverseLerp(1, kCrowd, static_cast<float>(pieceCount)));
    return Rng().Range(range.x, range.y);
}

}  // namespace

void MergeLevel::StartIdleCheck() {
    Restart(_idleCheckRoutine, IdleCheckRoutine());
}

void MergeLevel::BeginAction() {
    // A board that has just been set moving has not picked up speed yet.
    constexpr double kFirstLook = 0.25;
    _idleTime = std::max(_idleTime, Time::Elapsed() + kFirstLook);
    _announceSettledRoutine.Stop();
    Send<GameplayActionStarted>();
    StartIdleCheck();
}

Routine MergeLevel::IdleCheckRoutine() {
    do {
        co_await Seconds(_idleTime - Time::Elapsed());
        co_await AdditionalIdleCheckRoutine();
        co_await Until([this] { return !_comboManager || _comboManager->ComboDurationRatio() <= 0; });
    } while (_startWithPiecesRoutine.IsActive() || std::ranges::any_of(_gamePiecesInUse, IsMoving));

    AppLog::Debug("Dispatch GameplayActionStopped");
    if (_currentPiece) UpdateFinishLine();
    Restart(_announceSettledRoutine, AnnounceSettledRoutine());
}

Routine MergeLevel::AnnounceSettledRoutine() {
    // A stage change or a clearing waits for this idle check before it hands the board back.
    co_await Until([this] { return !_comboRenderer->IsPlaying() && !IsBoardBusy(); });
    Send<GameplayActionStopped>();
}

void MergeLevel::ClearSmallPieces() {
    Restart(_clearSmallPiecesRoutine, ClearSmallPiecesRoutine());
}

Routine MergeLevel::ClearSmallPiecesRoutine() {
    // Asks after the piece rather than the state, which a merge elsewhere changes while it still falls.
    co_await Until([this] { return !_isLastPieceFlying && CurrentGameState() != GameState::StageChanging; });
    _state.ChangeGameState(GameState::BoardClearing);
    BeginAction();
    _smallPieceCleaner.ClearSmallPieces(_gamePiecesInUse);
}

void MergeLevel::OnSmallPiecesCleared() {
    SetFrozen(_isPaused);
    if (_currentPiece) {
        SetDropAllowed(true);
    } else {
        Restart(_newPieceGenerateRoutine, CreateNewPieceForDrop());
    }
    _isLevelChanged = true;
    _isLevelFail = false;
    UpdateFinishLine();
    _state.ChangeGameState(GameState::Idle);
    BeginAction();  // what lay on the pieces taken away falls now
}

Routine MergeLevel::CreatePieceByAmount(int amount, std::vector<int> indexes) {
    constexpr Rect kArea = Rect::Between({-2, -3.5f}, {2, -1.5f});  // from the spawn point
    for (int count = 0; count < amount; ++count) {
        const Vec2 place = kArea.At({Rng().Value(), Rng().Value()});
        GamePiece& piece = AddPiece(Rng().Pick(indexes), SpawnPosition() + place);
        piece.PlayAppearance();
        if (MayPiecesMove()) piece.EnablePhysics();
        co_await NextFrame();
    }
    GamePieceParticlePoolController::Instance()->PlayStartWithPiece(SpawnPosition() + kArea.Center());
}

void MergeLevel::StartPlayRoutines() {
    Restart(_blinkingRoutine, BlinkControllerRoutine());
    Restart(_countingRoutine, CountingRoutine());
}

void MergeLevel::StopPlayRoutines() {
    _blinkingRoutine.Stop();
    _countingRoutine.Stop();
}

Routine MergeLevel::BlinkControllerRoutine() {
    for (;;) {
        co_await Until([this] { return !_gamePiecesInUse.empty(); });
        Rng().Pick(_gamePiecesInUse)->Blink();
        co_await Seconds(SecondsToNextBlink(_gamePiecesInUse.size()));
    }
}

Routine MergeLevel::CountingRoutine() {
    for (;;) {
        co_await RealSeconds(1);
        _playTime = SaturatingAdd(_playTime, 1);
        OrchardropSaveData::IncreaseTotalPlayTime();
    }
}

}  // namespace od
