#include "app/audio/audio_manager.hpp"
#include "app/localization/global_localization_parameters.hpp"
#include "engine/scene/node.hpp"
#include "features/store/store_bundle_popup_enforcer.hpp"
#include "features/tournament/tournament_popup_enforcers.hpp"
#include "features/wheel/wheel_popup_enforcer.hpp"
#include "game/game_options.hpp"
#include "game/registration.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "ui/framework/ui_manager.hpp"

namespace od {

void RegisterManagers([[maybe_unused]] Node& root, [[maybe_unused]] const GameOptions& options) {
    // Saves come first, as everything else reads them while it is created: an old save is converted, then all load.
    root.AddChild("SaveManager").Add<sdk::SaveManager>();

    // The SDK, then the analytics client.
    root.AddChild("MarketingSDK").Add<sdk::MarketingSDK>();

    // The UI router and its queues must hear of a new app state before anything that asks for a popup.
    root.AddChild("UIManager").Add<UIManager>();

    // The game.
    root.AddChild("AudioManager").Add<AudioManager>();
    RegisterTextParameters(root.AddChild("TextParameters").Add<GlobalLocalizationParameters>());

    // The popups that open by themselves.
    Node& enforcers = root.AddChild("PopupEnforcers");
    enforcers.Add<WheelPopupEnforcer>();
    enforcers.Add<TournamentPopupEnforcer>();
    enforcers.Add<TournamentJoinablePopupEnforcer>();
    enforcers.Add<StoreBundlePopupEnforcer>();
}

}  // namespace od
