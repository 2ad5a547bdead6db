/*
 * Ties placeholder names in texts to the values that replace them. Entries made with `Define` are
 * callbacks without captures that fetch their manager at each call, so they can be defined before
 * `AppManager` exists and give the value of the moment.
 */
#include "app/app_manager.hpp"
#include "app/localization/global_localization_parameters.hpp"
#include "app/localization/localization_helper.hpp"
#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "game/registration.hpp"
#include "gameplay/orchardrop_remote_config.hpp"

namespace od {

void RegisterTextParameters(GlobalLocalizationParameters& parameters) {
    parameters.DefineNumber("CONTINUE_GOLD", OrchardropRemoteConfig::KeepPlayingGoldPrice);
    parameters.Define("PIGGY_BREAKABLE_MAX", [] {
        return std::to_string(AppManager::Instance()->Get<PiggyBankManager>().BreakableAmountMax());
    });
    parameters.Define("SECONDARY_UNLOCK", [] {
        // The rule can be absent, in which case the placeholder becomes an empty text.
        const auto rule = AppManager::Instance()->Get<ProgressiveEventManager>().UnlockConditions();
        return rule ? GlobalLocalizationParameters::Describe(*rule) : std::string();
    });
    // The current target goes through the translations, so the text gets translated words and not
    // the raw target.
    parameters.Define("TOURNAMENT_TARGET", [] {
        return LocalizationHelper::GetCommonTranslation(
            AppManager::Instance()->Get<TournamentManager>().CurrentTarget());
    });
    parameters.Define("CURRENT_PROGRESSIVE_EVENT", [] {
        // The reference stays valid for the next line even if a temporary is returned, as binding
        // it to `const auto&` prolongs its life.
        const auto& event = AppManager::Instance()->Get<ProgressiveEventManager>().CurrentEventInfo();
        return LocalizationHelper::GetProgressiveEventName(event.eventName);
    });
    parameters.DefineNumber("RAPID_START_FRUIT", OrchardropRemoteConfig::StartWithPieceRewardedCount);
}

}  // namespace od
