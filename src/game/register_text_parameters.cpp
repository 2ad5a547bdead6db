#include "app/localization/global_localization_parameters.hpp"
#include "game/registration.hpp"
#include "gameplay/orchardrop_remote_config.hpp"

namespace od {

void RegisterTextParameters(GlobalLocalizationParameters& parameters) {
    parameters.DefineNumber("CONTINUE_GOLD", OrchardropRemoteConfig::KeepPlayingGoldPrice);
    parameters.DefineNumber("RAPID_START_FRUIT", OrchardropRemoteConfig::StartWithPieceRewardedCount);
}

}  // namespace od
