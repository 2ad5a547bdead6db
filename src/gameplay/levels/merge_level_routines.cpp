#include <algorithm>
#include <limits>

#include "app/common/app_log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/combos/combo_manager.hpp"
#include "gameplay/combos/merge_piece_combo_renderer.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece_factory.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"

namespace od {
namespace {

bool IsMoving(const GamePiece* piece) {
    constexpr float kRestingSpeed = 0.1f;
    return piece->Velocity().LengthSquared() > kRestingSpeed * kRestingSpeed;
}

/// How far a circle there keeps from the nearest piece; negative where it would overlap one.
float RoomAt(Vec2 center, float radius, const std::vector<GamePiece*>& pieces) {
    float room = std::numeric_limits<float>::max();
    for (const GamePiece* piece : pieces) {
        room = std::min(room, Distance(piece->Position(), center) - piece->Radius() - radius);
    }
    return room;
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
    // Near-elastic pieces, or a pile that creeps through thick drag, may never come to rest; a stage change, the next
    // piece and the popups wait for this check, so after a while the board counts as settled whatever it does.
    // Counted from the last drop, as a board that is played on does not rest.
    constexpr double kLongestSettle = 5;
    const double start = Time::Elapsed();
    const auto giveUpAt = [this, start] { return std::max({start, _idleTime, _lastDropTime}) + kLongestSettle; };
    bool isMoving = false;
    do {
        co_await Seconds(_idleTime - Time::Elapsed());
        co_await AdditionalIdleCheckRoutine(giveUpAt());
        co_await Until([this] { return !_comboManager || _comboManager->ComboDurationRatio() <= 0; });
        isMoving =
            (_startWithPiecesRoutine.IsActive() && MayPiecesMove()) || std::ranges::any_of(_gamePiecesInUse, IsMoving);
    } while (isMoving && Time::Elapsed() < giveUpAt());
    if (isMoving) AppLog::Debug("The board has not come to rest; going on as if it had");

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

void MergeLevel::GiveStartPieces(int amount) {
    _startPiecesOwed = std::max(amount, 0);
    if (_startPiecesOwed > 0) {
        Restart(_startWithPiecesRoutine, CreatePieceByAmount(OrchardropRemoteConfig::StartWithPieceRewardedIds));
    }
}

Routine MergeLevel::CreatePieceByAmount(std::vector<int> indexes) {
    // A shower over a second and across the upper half of the box, each piece where it touches none, rather than a
    // heap that bursts apart and merges all at once.
    constexpr double kSeconds = 1;
    constexpr int kTries = 8;
    constexpr int kPatienceFrames = 6;
    const auto area = [this](float radius) {
        const Vec2 inset(radius + board_layout::kWallSideOffset, radius);
        const Rect local = Rect::Between({_levelRect.min.x, board_layout::kBoxRect.Center().y},
                                         {_levelRect.Max().x, FailLineY() - StagePosition().y});
        return Rect::Between(StagePosition() + local.min + inset, StagePosition() + local.Max() - inset);
    };
    const int amount = _startPiecesOwed;
    BeginAction();
    while (_startPiecesOwed > 0) {
        const int index = Rng().Pick(indexes);
        for (int frame = 0;; ++frame) {
            // Not onto a frozen board, where it would hang in the air: behind the menu, after a fail, while a lock
            // breaks or a clearing runs.
            co_await Until([this] { return MayPiecesMove(); });
            GamePiece& piece = _factory->CreateByIndex(index);
            const float radius = piece.Radius();
            Vec2 place;
            float room = std::numeric_limits<float>::lowest();
            for (int attempt = 0; attempt < kTries; ++attempt) {
                const Vec2 candidate = area(radius).At({Rng().Value(), Rng().Value()});
                if (const float candidateRoom = RoomAt(candidate, radius, _gamePiecesInUse); candidateRoom > room) {
                    place = candidate;
                    room = candidateRoom;
                }
            }
            if (room >= 0 || frame == kPatienceFrames) {
                piece.GetNode().SetPosition(place);
                AddPieceToList(piece);
                piece.PlayAppearance();
                piece.EnablePhysics();
                --_startPiecesOwed;
                break;
            }
            GamePiecePool::Instance()->ReturnPiece(piece);  // and wait for the pieces below to make room
            co_await NextFrame();
        }
        co_await Seconds(kSeconds / amount);
    }
    GamePieceParticlePoolController::Instance()->PlayStartWithPiece(area(0).Center());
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
