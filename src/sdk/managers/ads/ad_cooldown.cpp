/*
 * Checks and reports the wait between adverts, which is measured from a stored start.
 */
#include "sdk/managers/ads/ad_cooldown.hpp"

#include <fmt/core.h>

#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {

void AdCooldown::SetDuration(float seconds) {
    constexpr std::string_view kTag = "SetInterstitialCooldown";
    if (seconds < 0) {
        SDKLog::Error(fmt::format("Interstitial cooldown tried to be set as {} but must be >= 0.", seconds), kTag);
        return;
    }
    // Applies to the wait under way: 12 s after the start, going from 30 to 10 turns 18 s left
    // into -2, which is finished.
    _duration = seconds;
    SDKLog::Info(fmt::format("Interstitial cooldown set to {}", seconds), kTag);
}

bool AdCooldown::IsFinished() const {
    return Left() <= 0 || Settings::Get().DiscardInterstitialCooldown;
}

void AdCooldown::LogNotFinished(std::string_view tag) const {
    SDKLog::Info(fmt::format("Interstitial cooldown not finished. {} seconds remaining.", Left()), tag);
}

}  // namespace od::sdk
