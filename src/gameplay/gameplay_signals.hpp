#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/signals/ui_signals.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/event.hpp"

namespace od {

class GamePiece;

/// What the board is busy with.
OD_ENUM(GameState, Idle = 0, PieceGenerating = 1, PieceMoving = 2, PieceMerging = 3, StageChanging = 4,
        BoardClearing = 5);

OD_ENUM(GameplayDataType, Gold = 0, Star = 1, Health = 2, ProgressiveEvent = 3, SkipItTicket = 4);

// The finger, in viewport fractions.

/// It came down at this x.
struct SnapGameItem : Signal<float> {};
/// Where it is, and how far it has moved along x.
struct MoveGameItem : Signal<Vec2, float> {};
/// It was lifted at this x.
struct DropItem : Signal<float> {};

// Requests to the board.

struct ClearSmallPieces : Signal<> {};
struct StartWithPiece : Signal<> {};
struct CurrentPieceChangedWithMaxPiece : Signal<> {};
/// The id of the piece set to play with.
struct PieceSkinChanged : Signal<std::string> {};
/// The callback is given the current set's sprites, smallest first.
struct GrabGamePiecesLibrary : Signal<std::function<void(const std::vector<Sprite>&)>> {};
struct ResetLevel : Signal<> {};
/// Ends the run; true for a success.
struct LevelFinished : Signal<bool> {};

// News from the board.

/// True when the board is empty.
struct OnLevelStarted : Signal<bool> {};
/// The level has failed or is being destroyed.
struct OnLevelFinished : Signal<> {};
struct GameStateChanged : Signal<GameState> {};
/// The pieces in play. They are pooled, so the pointers are good only until the next of these signals.
struct GamePiecesInGameAreaChanged : Signal<std::vector<GamePiece*>> {};
/// A drop was asked for.
struct GameplayActionStarted : Signal<> {};
/// The board has settled.
struct GameplayActionStopped : Signal<> {};
/// A drop was accepted.
struct BoosterSupportFunctionCalled : Signal<> {};
/// The piece that waits to be dropped is about to be replaced or taken away.
struct CurrentPieceWithdrawing : Signal<> {};
struct ScoreChanged : Signal<int> {};
struct BestScoreChanged : Signal<int> {};
/// Its index, name and look.
struct NewPieceUnlocked : Signal<int, std::string, PieceVisuals> {};
struct NextPieceIndexChanged : Signal<int> {};
/// The sprite of the piece after the current one, and its face or none.
struct NextPieceChanged : Signal<Sprite, Sprite> {};
/// True while the pile is high enough for clearing to be offered.
struct EnableClearSmallPieces : Signal<bool> {};
struct StageUnlockedAnimStart : Signal<> {};
struct StageUnlockedAnimEnd : Signal<> {};
/// At this viewport point.
struct TournamentTargetFruitCreated : Signal<Vec2> {};
/// Sets what the run has earned of one thing.
struct AddAmountToGameplayData : Signal<GameplayDataType, int> {};
/// Merge points towards the next progress level.
struct UpdateGameProgress : Signal<int> {};
/// The progress level, the points gathered in it, and their share of its threshold.
struct GameProgressChanged : Signal<int, int, float> {};

// For analytics, attribution and adverts.

/// The previous level and this one.
struct LevelRunStarted : Signal<int, int> {};
/// The player left for the menu; the previous level and this one.
struct LevelRunSkipped : Signal<int, int> {};
/// True: start the advert break timer afresh. False: stop it.
struct AdBreakTimerWanted : Signal<bool> {};
/// How many the player has ever made.
struct WatermelonReached : Signal<int> {};
/// How often that has ever happened.
struct TwoWatermelonsMerged : Signal<int> {};
/// All the seconds ever played, every ten of them.
struct PlayTimeReached : Signal<int> {};
/// The new progress level.
struct ProgressLevelReached : Signal<int> {};

}  // namespace od
