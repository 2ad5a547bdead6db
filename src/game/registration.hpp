#pragma once

namespace od {

class GameplayWindow;
class GlobalLocalizationParameters;
class MenuWindow;
class Node;
struct GameOptions;

// Everything the game is made of is named in one of these, each in a file of its own. `Game` calls them in this order.
// The options outlive the scene and the services.

/// Installs the engine's modules and the local implementations of the outside services.
void RegisterServices(const GameOptions& options);
void RegisterSaves();
void RegisterRemoteConfigs();
/// The adapters from which the SDK's managers choose.
void RegisterPlatforms();
/// Creates the scene's long-lived objects.
void RegisterManagers(Node& root, const GameOptions& options);
/// The placeholders of texts that the board and the features answer; called by `RegisterManagers`.
void RegisterTextParameters(GlobalLocalizationParameters& parameters);
/// Creates the interface with all its screens.
void RegisterScreens(Node& root);
/// Puts the features' buttons, bars and pages into the menu and a level's HUD; called by `RegisterScreens`.
void RegisterFeatureWidgets(MenuWindow& menu, GameplayWindow& level);

}  // namespace od
