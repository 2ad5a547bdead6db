#include "app/audio/audio_manager.hpp"
#include "app/localization/global_localization_parameters.hpp"
#include "engine/scene/node.hpp"
#include "game/game_options.hpp"
#include "game/registration.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od {

void RegisterManagers([[maybe_unused]] Node& root, [[maybe_unused]] const GameOptions& options) {
    // Saves come first, as everything else reads them while it is created: an old save is converted, then all load.
    root.AddChild("SaveManager").Add<sdk::SaveManager>();

    // The SDK, then the analytics client.
    root.AddChild("MarketingSDK").Add<sdk::MarketingSDK>();

    // The game.
    root.AddChild("AudioManager").Add<AudioManager>();
    RegisterTextParameters(root.AddChild("TextParameters").Add<GlobalLocalizationParameters>());
}

}  // namespace od
