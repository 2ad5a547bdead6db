/*
 * Builds the board's node tree and leads a run from preparation to its end. Initialize readies the
 * controllers, PrepareGameplay picks the staged or the endless game, and StartGameplay starts the
 * level and hands it to the boosters. A run ends through FinishGameplay, reached by a level status
 * or by a signal, or through ReturnToMenu. Amounts reported during play gather in one result,
 * which is sent out at the finish. Each change of state is announced with the old and the new
 * value.
 */
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/board/box_controller.hpp"
#include "gameplay/faces/emotion_library.hpp"

#include <stdexcept>
#include <utility>

#include "app/haptics/haptic_helper.hpp"
#include "app/saves/global_save_data.hpp"
#include "engine/physics/physics.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/boosters/black_screen_camera.hpp"
#include "gameplay/boosters/booster_animation.hpp"
#include "gameplay/boosters/booster_manager.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/effects/particle_manager.hpp"
#include "gameplay/levels/orchardrop_level.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"
#include "gameplay/stages/staged_od_level.hpp"

namespace od {
namespace {

/// One a frame behind the loading screen, or the frame that builds the first board would have to read them all.
Routine ReadTablesAhead() {
    co_await NextFrame();
    co_await NextFrame();
    Use<StageVisualSets>();
    co_await NextFrame();
    // The constructor reads the faces file, so the call alone does the work and its result is not
    // needed.
    Use<EmotionLibrary>();
}

}  // namespace

void GameplayController::OnCreate() {
    Use<Physics>().SetGravity(board_layout::kGravity);
    Node& board = GetNode().AddChild("Board");
    board.AddChild("Pieces").Add<GamePiecePool>();
    Node& particles = board.AddChild("Particles");
    particles.SetLayer(board_layer::kEffects);
    particles.Add<GamePieceParticlePoolController>();
    particles.Add<ParticleManager>();
    Node& boosters = board.AddChild("Boosters");
    // The booster and level managers are kept because later steps call them directly; the other
    // components are only added here.
    _boosterManager = boosters.Add<BoosterManager>();
    boosters.Add<BoosterAnimationController>();
    boosters.Add<BlackScreenCamera>();
    Node& levels = board.AddChild("Levels");
    _levelManager = levels.Add<MultipleLevelManager>();
    levels.AddChild("Endless").Add<OrchardropGameController>();
    levels.AddChild("Staged").Add<StagedODGameController>();

    Start(ReadTablesAhead());
    Listen(_levelManager->OnLevelStatusChanged, [this](LevelStatus status) { OnLevelStatusChanged(status); });
    Listen<LevelFinished>([this](bool success) { FinishGameplay(success); });
    Listen<AddAmountToGameplayData>([this](GameplayDataType type, int amount) { SetResultAmount(type, amount); });
}

void GameplayController::Initialize() {
    // Unusable remote values are replaced before the level controllers are initialized, so that
    // these start from the corrected ones.
    OrchardropRemoteConfig::ReplaceUnusableValues(Use<GamePieceFactoryData>().GetMinimumPieceCount());
    _levelManager->InitializeControllers();
    _boosterManager->Initialize();
}

void GameplayController::PrepareGameplay() {
    ChangeCurrentGameplayState(GameplayState::Creating);
    const bool isStaged = OrchardropRemoteConfig::IsStagedLevelActive;
    _levelManager->PrepareLevel(isStaged ? GameBaseType::StagedOD : GameBaseType::Orchardrop, false);
}

void GameplayController::StartGameplay(GameplayStartConfig config) {
    _isActive = true;
    _levelStartTime = Time::Elapsed();
    _config = config;
    // The result takes its mission type from the config, so the config has to be stored first.
    InitGameplayData();
    _levelManager->StartLevel();
    // Comes after the level has started. A level that is not a MergeLevel gives null here, the
    // same value that ReturnToMenu passes for no level.
    _boosterManager->SetCurrentLevel(dynamic_cast<MergeLevel*>(CurrentLevel()));
    ChangeCurrentGameplayState(GameplayState::UserControl);
    Send<LevelRunStarted>(GlobalSaveData::PreviousLevelIndex, GlobalSaveData::Level.AmountAsInt());
    Send<AdBreakTimerWanted>(true);
}

void GameplayController::ReturnToMenu() {
    _isActive = false;
    // Has to run before the start time is reset below, or the level time would count from 0
    // instead of from the start of the run.
    UpdateLevelTime();
    Send<AdBreakTimerWanted>(false);
    const int level = GlobalSaveData::Level.AmountAsInt();
    // The previous level never drops below 0: level 5 sends 4 and 5, level 0 sends 0 and 0.
    Send<LevelRunSkipped>(std::max(level, 1) - 1, level);
    _levelStartTime = 0;
    _boosterManager->SetCurrentLevel(nullptr);
    _levelManager->ReturnToMenu();
}

void GameplayController::ReturnFromFail() {
    // Without a current level there is nothing to resume, and no signal is sent.
    if (!CurrentLevel()) return;
    CurrentLevel()->ResetForKeepPlayingLevel();
    // Amounts gathered before the fail are dropped; the resumed run counts from a fresh result
    // with the same mission type.
    InitGameplayData();
    Send<AdBreakTimerWanted>(true);
    _levelManager->UpdateRetryStatus(true);
}

void GameplayController::OnLevelStatusChanged(LevelStatus status) {
    // Every status refreshes the level time, but only the two finishing ones end the run.
    UpdateLevelTime();
    if (status == LevelStatus::FinishFail) {
        FinishGameplay(false);
    } else if (status == LevelStatus::FinishSuccess) {
        FinishGameplay(true);
        // Set after the finish has been announced, so code that handles GameplayFinished as it is
        // sent still reads the earlier index. A failed level leaves it unchanged.
        GlobalSaveData::PreviousLevelIndex = GlobalSaveData::Level.AmountAsInt();
    }
}

void GameplayController::FinishGameplay(bool success) {
    _isActive = false;
    UpdateLevelTime();
    Send<AdBreakTimerWanted>(false);
    // The result goes out before the state changes, so a listener to the state change comes after
    // it.
    Send<GameplayFinished>(success, _result);
    HapticHelper::Play(success ? HapticType::Success : HapticType::Failure);
    ChangeCurrentGameplayState(success ? GameplayState::Success : GameplayState::FailRevive);
}

void GameplayController::InitGameplayData() {
    _result = GameplayResultData(_config.missionType);
}

// Replaces the stored amount and does not add to it: 3 followed by 2 leaves 2.
void GameplayController::SetResultAmount(GameplayDataType type, int amount) {
    switch (type) {
        case GameplayDataType::Gold: _result.gold.amount = amount; return;
        case GameplayDataType::Star: _result.progress.amount = amount; return;
        case GameplayDataType::Health: _result.health.amount = amount; return;
        case GameplayDataType::ProgressiveEvent: _result.progressiveEvent.amount = amount; return;
        case GameplayDataType::SkipItTicket: _result.skipItTicket.amount = amount; return;
    }
    // Reached only by a value outside the listed types, since every case returns.
    throw std::out_of_range("dataType");
}

void GameplayController::UpdateLevelTime() {
    _levelTime = static_cast<float>(Time::Elapsed() - _levelStartTime);
}

void GameplayController::ChangeCurrentGameplayState(GameplayState state) {
    // The new state is stored before the signal goes out, so a listener that leads back into this
    // class finds it in place.
    const GameplayState old = std::exchange(_state, state);
    Send<GameplayStateChanged>(old, state);
}

}  // namespace od
