#pragma once

#include "app/items/booster.hpp"
#include "app/rewards/gameplay_data.hpp"
#include "engine/scene/event.hpp"

namespace od {

OD_ENUM(GameplayState, Creating = 0, UserControl = 1, Fail = 2, Success = 3, FailRevive = 4);
OD_ENUM(ReturnToMainMenuState, ReturnMenu = 0, Win = 1, Fail = 2, Retry = 3);

/// Request: start a level from the menu.
struct StartGameplay : Signal<> {};
/// Old state, new state.
struct GameplayStateChanged : Signal<GameplayState, GameplayState> {};
/// A level has ended; true for a success.
struct GameplayFinished : Signal<bool, GameplayResultData> {};
/// Request: show the hint for a level that started without pieces.
struct LevelStartedEmpty : Signal<> {};

/// The player has declined to continue a failed level.
struct GameFailed : Signal<> {};
/// The fail popup has closed.
struct CloseLevelFail : Signal<> {};

// Requests for the ways out of a finished level.
struct FailToHome : Signal<> {};
struct RetryGame : Signal<> {};
struct KeepPlayingTheGame : Signal<> {};
struct GameSuccessNextLevel : Signal<> {};
struct GameSuccessHome : Signal<> {};

/// The app is back in the menu, and why.
struct ReturnToMainMenu : Signal<ReturnToMainMenuState> {};

struct UseBooster : Signal<BoosterUsageParameters> {};
/// The booster and how many of it the player now has.
struct BoosterAmountChanged : Signal<Booster, int> {};

}  // namespace od
