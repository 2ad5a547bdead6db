#include "gameplay/levels/merge_level.hpp"

#include <algorithm>

#include "app/audio/audio_enum.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_camera.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/board/dropper.hpp"
#include "gameplay/board/finish_line_controller.hpp"
#include "gameplay/board/target_line.hpp"
#include "gameplay/combos/combo_manager.hpp"
#include "gameplay/combos/merge_piece_combo_renderer.hpp"
#include "gameplay/effects/fruit_haptic_controller.hpp"
#include "gameplay/levels/game_piece_selection_controller.hpp"
#include "gameplay/pieces/game_piece_factory.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"

namespace od {
namespace {

using namespace board_layout;

constexpr double kNextPieceDelay = 0.5;
constexpr float kHitHapticsDelay = 1;

/// A board saved in a square box is raised until it clears the round floor of the U-shaped one.
float RestoreLift(const std::vector<PieceSaveData>& pieces) {
    constexpr float kFloorClearance = 0.3f;
    if (!OrchardropRemoteConfig::IsUShapeEnabled) return 0;
    const auto lowest = std::ranges::min(pieces, {}, [](const PieceSaveData& piece) { return piece.position.y; });
    return std::max(kLevelRect.min.y + kFloorClearance - lowest.position.y, 0.0f);
}

Vec2 InsideWalls(Vec2 position) {
    return {std::clamp(position.x, kLevelRect.min.x, kLevelRect.Max().x),
            std::clamp(position.y, kLevelRect.min.y, kChuteTop)};
}

}  // namespace

MergeLevel::MergeLevel(std::optional<LevelSaveData> snapshot)
    : _levelRect(kLevelRect), _snapshot(std::move(snapshot)) {}

MergeLevel::~MergeLevel() = default;

void MergeLevel::OnCreate() {
    Node& node = GetNode();
    _boardCamera = node.AddChild("Camera").Add<BoardCamera>();
    _factory = node.Add<GamePieceFactory>();
    _selectionController = node.Add<GamePieceSelectionController>(LevelCamera());
    _haptics = node.Add<FruitHapticController>();
    _targetLine = node.AddChild("TargetLine").Add<TargetLine>();
    _dropper = node.AddChild("Dropper").Add<Dropper>();
    _finishLine = node.AddChild("FinishLine").Add<FinishLineController>();
    _comboRenderer = node.AddChild("Combos").Add<MergePieceComboRenderer>(LevelCamera());
}

Camera& MergeLevel::LevelCamera() const {
    return _boardCamera->GetCamera();
}

void MergeLevel::PrepareLevel() {
    SubscribeEvents();
    Send<GamePiecesInGameAreaChanged>(_gamePiecesInUse);
    if (_snapshot) {
        _reachedMaxIndex = std::clamp(_snapshot->reachedMaxPieceIndex, 0, _factory->MaxIndex());
        _playTime = OrchardropSaveData::levelTime;
    } else {
        OrchardropSaveData::lastSavedScore = 0;
        OrchardropSaveData::userHighScoreDifference = 0;
    }

    BoardSetup board = BuildBoard(_snapshot);
    ApplyStage(board.stage);
    _spawnSystem.emplace(std::move(board.spawnPool));
    MoveToStagePosition();

    _comboManager = MakeComboManager(*_comboRenderer);
    _haptics->Prepare(_factory->MaxIndex());
    CreateLevel();
    OnLevelPrepared.Raise();
}

void MergeLevel::SubscribeEvents() {
    Scope& scope = _whilePrepared;
    scope.Listen<od::SnapGameItem>([this](float x) { SnapGameItem(x); });
    scope.Listen<od::MoveGameItem>([this](Vec2 position, float delta) { MoveGameItem(position, delta); });
    scope.Listen<DropItem>([this](float x) { DropGameItem(x); });
    scope.Listen<od::ClearSmallPieces>([this] { ClearSmallPieces(); });
    scope.Listen<GrabGamePiecesLibrary>([this](const auto& callback) {
        if (callback) callback(_factory->Container().GetSpritesAlloc());
    });
    scope.Listen<PieceSkinChanged>([this](const std::string& setId) { ReplacePiecesById(setId); });
    scope.Listen<CurrentPieceChangedWithMaxPiece>([this] { ChangeCurrentWithMax(); });
    scope.Listen<StartWithPiece>([this] {
        GiveStartPieces(OrchardropRemoteConfig::StartWithPieceRewardedCount);
        // Paid for in this frame, and an empty board is not saved at all: a crash during the shower brings it back.
        _isLevelChanged = true;
        SaveCurrentLevel();
    });
    scope.Listen(GamePiece::OnGamePieceMergeAttempt,
                 [this](GamePiece* source, GamePiece* target) { OnGamePieceMerge(*source, *target); });
    scope.Listen(GamePiece::OnGamePieceBreak, [this](GamePiece* piece) { OnGamePieceBreak(*piece); });
    scope.Listen(_smallPieceCleaner.OnSmallPiecesCleared, [this] { OnSmallPiecesCleared(); });
    // A crash then costs no more than the drop under way. Resting pieces still creep, so leaving saves them again.
    scope.Listen<GameplayActionStopped>([this] {
        SaveCurrentLevel();
        _isLevelChanged = true;
    });
}

void MergeLevel::CreateLevel() {
    _createdPieces = Use<GamePieceFactoryData>().NewPieceCounters();
    _maxIndex = OrchardropRemoteConfig::InitialMaxIndex;
    if (!_snapshot) {
        SpawnSystem::ResetNextPieceFromSave();
        CreateNextPiece(SpawnPosition());
        OrchardropSaveData::lastScore = 0;
    } else if (!CreateLevelFromSave(*_snapshot)) {
        CreateLevelWithoutSave();
    }
    if (_snapshot) _startPiecesOwed = std::max(_snapshot->startPiecesOwed, 0);
    _snapshot.reset();
}

bool MergeLevel::CreateLevelFromSave(const LevelSaveData& snapshot) {
    std::vector<PieceSaveData> pieces = snapshot.currentLevelPieces;
    if (const auto skipped = std::erase_if(pieces, [](const PieceSaveData& piece) { return piece.index < 0; })) {
        Log::Warning("Skipping {} saved pieces that are of no known kind", skipped);
    }
    if (pieces.empty()) return false;

    const int topIndex = _factory->MaxIndex();
    const Vec2 lift(0, RestoreLift(pieces));
    _maxIndex = std::min(std::max(_maxIndex, _reachedMaxIndex), topIndex);
    for (const PieceSaveData& saved : pieces) {
        const int index = std::min(saved.index, topIndex);
        if (index > _maxIndex) _maxIndex = _reachedMaxIndex = index;
        const Vec2 position = StagePosition() + InsideWalls(saved.position.ToVec2() + lift);
        if (saved.merging && index > 0) {
            // Made at once, it would sit on the pieces that its merge pushes away, and merge with a like one for free.
            _restoredMerges.push_back({index - 1, position});
        } else {
            AddPiece(index, position);
        }
    }
    CreatePieceToDrop(std::clamp(snapshot.pieceToDrop.index, 0, topIndex), SpawnPosition());
    _spawnSystem->SetNextPieceFromSave(snapshot.nextPieceIndex, SpawnGrowthIndex());
    return true;
}

void MergeLevel::CreateLevelWithoutSave() {
    CreateNextPiece(SpawnPosition());
    _playTime = 0;
    OrchardropSaveData::lastStage = 0;
    OrchardropSaveData::lastScore = 0;
    OrchardropSaveData::levelFail = false;
    OrchardropSaveData::ResetLevelDependedData();
}

void MergeLevel::StartLevel() {
    // Only the fail check of an earlier run ends here. The other routines still owe the board a piece or a state.
    _checkGameEndRoutine.Stop();
    UpdateFinishLine();
    _haptics->EnableHitHapticsDelayed(kHitHapticsDelay);
    // A board that is owed a bought start is not offered one again.
    Send<od::OnLevelStarted>(_gamePiecesInUse.empty() && _startPiecesOwed == 0);
    _isPaused = false;
    SetFrozen(_isLevelFail);
    StartPlayRoutines();
    BeginAction();  // a restored board settles, and one left in mid-move goes on
    FinishRestoredMerges();
    OnLevelStarted.Raise();
    if (_startPiecesOwed > 0 && !_startWithPiecesRoutine.IsActive()) GiveStartPieces(_startPiecesOwed);
    if (_isLevelFail) Restart(_checkGameEndRoutine, ReportFailAgain());
}

/// The player left for the menu before the fail popup came, and would be back on a board that takes no piece.
Routine MergeLevel::ReportFailAgain() {
    co_await NextFrame();
    if (_isLevelFail && !_smallPieceCleaner.IsClearing()) FailLevel();
}

void MergeLevel::PauseLevel() {
    _isPaused = true;
    SetFrozen(true);
    StopPlayRoutines();
}

void MergeLevel::FailLevel() {
    SetFrozen(true);
    _isLevelFail = true;
    SaveLevel();
    FinishLevel(false);
    PlaySound(AudioEnum::Fail);
    StartIdleCheck();  // the fail popup waits for the board to settle
}

void MergeLevel::FinishLevel(bool result) {
    SetDropAllowed(false);
    _rewardSystem.GiveReward(_reachedMaxIndex);
    Send<od::OnLevelFinished>();
    StopPlayRoutines();
    OnLevelFinished.Raise(result);
}

void MergeLevel::ResetForKeepPlayingLevel() {
    // The continue was paid for in this frame, and a failed board is never restored: should the game end during the
    // clearing, it comes back to the board that the clearing leaves.
    LevelSnapshot kept = Snapshot(_smallPieceCleaner.PiecesToClear(_gamePiecesInUse));
    kept.isLevelFail = false;
    LevelSaveHandler::SaveCurrentLevel(std::move(kept));
    DiscardCurrentPiece();
    _checkGameEndRoutine.Stop();
    _newPieceGenerateRoutine.Stop();
    StartPlayRoutines();
    ClearSmallPieces();
}

void MergeLevel::DestroyLevel() {
    Send<CurrentPieceWithdrawing>();
    Send<od::OnLevelFinished>();
    _whilePrepared.Clear();
    _smallPieceCleaner.Clear();
    _vacuum.Clear();
    _comboManager.reset();
    StopAllRoutines();

    GamePiecePool::Instance()->ReturnAllPieces();
    _gamePiecesInUse.clear();
    _pendingMerges.clear();
    _restoredMerges.clear();
    _currentPiece = nullptr;
    _startPiecesOwed = 0;  // they were for this board
    SaveLevel();
    _haptics->Dispose();
    SpawnSystem::ResetNextPieceFromSave();
}

void MergeLevel::OnFocus(bool focused) {
    if (!focused) SaveCurrentLevel();
}

void MergeLevel::SaveLevel() {
    _isLevelChanged = true;
    SaveCurrentLevel();
}

void MergeLevel::SaveCurrentLevel() {
    // What a continue leaves was saved when it was paid for, and the failed board must not take its place.
    if (IsReviving()) return;
    if (std::exchange(_isLevelChanged, false)) LevelSaveHandler::SaveCurrentLevel(Snapshot());
}

LevelSnapshot MergeLevel::Snapshot(std::span<GamePiece* const> leaving) {
    LevelSnapshot snapshot{
        .nextPieceIndex = _spawnSystem ? _spawnSystem->NextSlot() : -1,
        .reachedMaxPieceIndex = _reachedMaxIndex,
        .isLevelFail = _isLevelFail,
        .createdPieces = std::exchange(_createdPieces, Use<GamePieceFactoryData>().NewPieceCounters()),
        .playTime = _playTime,
        .startPiecesOwed = _startPiecesOwed};
    if (_currentPiece && !_isLastPieceFlying) {
        snapshot.pieceToDrop = {_currentPiece->OrdinaryIndex(), Point::From(_currentPiece->Position())};
    } else if (const auto next = _spawnSystem ? _spawnSystem->PeekNextPieceIndex() : std::nullopt) {
        // Between a drop and the next piece, the announced one comes back in hand and another is announced.
        snapshot.pieceToDrop = {*next, Point::From(SpawnPosition())};
        snapshot.nextPieceIndex = -1;
    }
    // A dropped piece counts as dropped from the frame of its drop, wherever it is.
    for (GamePiece* piece : _gamePiecesInUse) {
        if (std::ranges::find(leaving, piece) != leaving.end()) continue;
        snapshot.pieces.push_back({piece->OrdinaryIndex(), Point::From(piece->Position() - StagePosition())});
    }
    for (const auto* merges : {&_pendingMerges, &_restoredMerges}) {
        for (const Merge& merge : *merges) {
            snapshot.pieces.push_back({merge.mergedIndex + 1, Point::From(merge.point - StagePosition()), true});
        }
    }
    return snapshot;
}

void MergeLevel::SaveAtEndOfFrame() {
    _isLevelChanged = true;
    _isSnapshotDue = true;
}

void MergeLevel::ApplyStage(const StageUnlockParam& stage) {
    Use<GamePieceHelper>().stage = stage;
    _smallPieceCleaner.SetMinIndex(stage.HighestSpawnIndex());
}

void MergeLevel::MoveToStagePosition() {
    BoardHelper::BoxPositionY = StagePosition().y + kBoxRect.Center().y;
    _finishLine->Initialize(FailLineY(), BoardHelper::BoxPositionY);
    _possibleSpawnPosition = SpawnPosition();
    _dropper->AppearAt(_possibleSpawnPosition);
    if (!_currentPiece) return;
    _currentPiece->UpdateScaling();
    _currentPiece->PlayAppearance();
    SetDropAllowed(true);
}

Vec2 MergeLevel::SpawnPosition() const {
    return StagePosition() + Vec2(_levelRect.Center().x, _levelRect.Max().y - kSpawnOffset);
}

float MergeLevel::FailLineY() const {
    return StagePosition().y + _levelRect.Max().y - kFailLineOffset;
}

float MergeLevel::WorldX(float viewportX) const {
    return LevelCamera().ViewportToWorld({viewportX, 0}).x;
}

void MergeLevel::AimAt(float worldX) {
    const float reach = std::max(_levelRect.size.x / 2 - _currentPiece->Radius() - kWallSideOffset, 0.0f);
    const float middle = SpawnPosition().x;
    _possibleSpawnPosition.x = std::isnan(worldX) ? middle : std::clamp(worldX, middle - reach, middle + reach);
    if (!_canDrop) return;
    _currentPiece->GetNode().SetPosition(_possibleSpawnPosition);
    _targetLine->Move(_possibleSpawnPosition);
}

void MergeLevel::SnapGameItem(float viewportX) {
    if (!_currentPiece) return;
    AimAt(WorldX(viewportX));
    _isSnapped = _canDrop;
}

void MergeLevel::MoveGameItem(Vec2 viewportPosition, float viewportDelta) {
    if (!_currentPiece) return;
    if (_canDrop) {
        AimAt(_possibleSpawnPosition.x + OrchardropRemoteConfig::InputMoveSpeed * (WorldX(viewportDelta) - WorldX(0)));
        _isSnapped = true;
    } else {
        AimAt(WorldX(viewportPosition.x));
    }
}

void MergeLevel::DropGameItem(float viewportX) {
    if (!_isSnapped) SnapGameItem(viewportX);
    Send<GameplayActionStarted>();
    _possibleSpawnPosition = SpawnPosition();
    if (_isLevelFail || !_canDrop || IsBoardBusy()) return;

    _announceSettledRoutine.Stop();
    _state.ChangeGameState(GameState::PieceMoving);
    SetDropAllowed(false);
    Send<BoosterSupportFunctionCalled>();
    GamePiece& piece = *_currentPiece;
    // A mouse can click the very same spot every time, and circles dropped there would balance in a tower.
    constexpr float kOffCenter = 0.005f;
    const float side = _gamePiecesInUse.size() % 2 == 0 ? 1 : -1;
    piece.GetNode().SetPosition(piece.GetNode().Position() + Vec2(side * kOffCenter, 0));
    piece.EnablePhysics();
    piece.ApplyForce();
    ++_createdPieces[piece.DataIndex()];
    AddPieceToList(piece);
    SaveAtEndOfFrame();
    _isLastPieceFlying = true;
    _dropTop = StagePosition().y + _levelRect.Max().y;  // the floor may open beneath it
    _fallSteps = 0;
    _firstContact = _whilePrepared.Listen(piece.OnFirstCollision, [this] { OnFirstContact(); });
    _lastDropTime = Time::Elapsed();
    _nextPieceTime = _lastDropTime + kNextPieceDelay;
    _checkGameEndRoutine.Stop();
    _isSnapped = false;
}

void MergeLevel::OnFirstContact() {
    _firstContact.Stop();
    _landingPiece = _currentPiece;
    _currentPiece = nullptr;
    _isLastPieceFlying = false;
    // The piece may have merged in the same step, before it heard of its own landing.
    _state.ChangeGameState(IsMergeSettling() ? GameState::PieceMerging : GameState::Idle);
    Restart(_newPieceGenerateRoutine, CreateNewPieceForDrop());
    StartGameCheck();
}

Routine MergeLevel::CreateNewPieceForDrop() {
    co_await Until([this] { return !IsBoardBusy() && Time::Elapsed() >= _nextPieceTime; });
    _state.ChangeGameState(GameState::PieceGenerating);
    CreateNextPiece(_possibleSpawnPosition);
}

void MergeLevel::CreateNextPiece(Vec2 position) {
    _isLevelChanged = true;
    CreatePieceToDrop(_spawnSystem->GetNextPieceIndex(SpawnGrowthIndex()), position);
}

void MergeLevel::CreatePieceToDrop(int index, Vec2 position) {
    _currentPiece = &_factory->CreateByIndex(index);
    _currentPiece->SetInHand(true);
    _currentPiece->PlayAppearance();
    _possibleSpawnPosition = position;
    SetDropAllowed(true);
}

void MergeLevel::SetDropAllowed(bool allowed) {
    _canDrop = allowed;
    allowed ? OnCurrentPieceChanged() : _targetLine->Stop();
}

void MergeLevel::OnCurrentPieceChanged() {
    _targetLine->SetColor(_currentPiece->GetGradient());
    AimAt(_possibleSpawnPosition.x);  // a larger piece may not fit where the last one did
}

void MergeLevel::DiscardCurrentPiece() {
    Send<CurrentPieceWithdrawing>();
    SetDropAllowed(false);
    if (!_currentPiece) return;
    _firstContact.Stop();
    _isLastPieceFlying = false;
    RemovePiece(*std::exchange(_currentPiece, nullptr));
}

void MergeLevel::OnFixedUpdate() {
    const GamePiece* landing = Time::Elapsed() < _nextPieceTime ? _landingPiece.Get() : nullptr;
    for (GamePiece* piece : _gamePiecesInUse) {
        using enum GamePiece::Drop;
        const bool isFalling = piece == _currentPiece && _isLastPieceFlying;
        if (isFalling) {
            piece->KeepToBoardSpeeds(Falling, _dropTop, static_cast<float>(_fallSteps++) * Time::kFixedStep);
        } else {
            piece->KeepToBoardSpeeds(piece == landing ? Landing : None, _dropTop);
        }
    }
}

void MergeLevel::OnLateUpdate() {
    // After the frame's steps and routines, before its saves: whatever the frame's drops and merges paid is saved with
    // the board that they made.
    if (std::exchange(_isSnapshotDue, false)) SaveCurrentLevel();
    if (_currentPiece && !_isLastPieceFlying) {
        _dropper->Hold(_currentPiece->Position(), _currentPiece->Radius());
    } else {
        _dropper->FlyTowards(_possibleSpawnPosition.x);
    }
}

bool MergeLevel::SetCurrentPieceAsRainbow() {
    if (!_currentPiece || _currentPiece->IsRainbow()) return false;
    _factory->UpdatePieceAsRainbow(*_currentPiece);
    _currentPiece->PlayAppearance();
    OnCurrentPieceChanged();
    return true;
}

void MergeLevel::ResetRainbowPiece(int dataIndex) {
    if (!_currentPiece) return;
    _factory->UpdateGamePieceByIndex(*_currentPiece, dataIndex);
    _currentPiece->PlayAppearance();
    _isLevelChanged = true;
    OnCurrentPieceChanged();
}

void MergeLevel::ChangeCurrentWithMax() {
    if (!_currentPiece) {
        Log::Info("null");
        return;
    }
    Send<CurrentPieceWithdrawing>();
    ResetRainbowPiece(_maxIndex);
    SaveCurrentLevel();  // the swap was paid for in this frame, and the board would otherwise wait for its next rest
}

void MergeLevel::ReplacePiecesByIndex(int setIndex) {
    _factory->UpdateContainerByIndex(setIndex);
    ReplacePieces();
}

void MergeLevel::ReplacePiecesById(const std::string& setId) {
    _factory->UpdateContainerById(setId);
    ReplacePieces();
}

void MergeLevel::ReplacePieces() {
    for (GamePiece* piece : _gamePiecesInUse) _factory->Reskin(*piece);
    if (_currentPiece) {
        _factory->Reskin(*_currentPiece);
        OnCurrentPieceChanged();
    }
    OnSkinReplaced();
}

GamePiece& MergeLevel::AddPiece(int index, Vec2 position) {
    GamePiece& piece = _factory->CreateByIndex(index);
    piece.GetNode().SetPosition(position);
    AddPieceToList(piece);
    return piece;
}

void MergeLevel::AddPieceToList(GamePiece& piece) {
    piece.SetInHand(false);
    _gamePiecesInUse.push_back(&piece);
    OnPieceListChanged();
}

void MergeLevel::RemovePiece(GamePiece& piece) {
    const bool wasListed = std::erase(_gamePiecesInUse, &piece) > 0;
    GamePiecePool::Instance()->ReturnPiece(piece);
    if (wasListed) OnPieceListChanged();
}

void MergeLevel::OnPieceListChanged() {
    _isLevelChanged = true;
    Send<GamePiecesInGameAreaChanged>(_gamePiecesInUse);
}

void MergeLevel::SetFrozen(bool frozen) {
    _isFrozen = frozen;
    _fallSteps = 0;  // every piece is brought to a stop, a falling one too
    for (GamePiece* piece : _gamePiecesInUse) MayPiecesMove() ? piece->EnablePhysics() : piece->DisablePhysics();
}

bool MergeLevel::IsBoardBusy() const {
    return CurrentGameState() == GameState::StageChanging || CurrentGameState() == GameState::BoardClearing;
}

bool MergeLevel::IsMergeSettling() const {
    return std::ranges::any_of(_mergeRoutines, &RoutineHandle::IsActive);
}

void MergeLevel::StartGameCheck() {
    _checkGameEndRoutine.Stop();
    if (!_isLevelFail) Restart(_checkGameEndRoutine, CheckGameEndRoutine());
}

void MergeLevel::UpdateFinishLine() {
    _finishLine->FinishLineControl(_gamePiecesInUse);
}

}  // namespace od
