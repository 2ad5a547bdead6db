/*
 * Fills the save's static fields from separate preferences, each with its own fallback.
 */
#include "sdk/core/facade/marketing_sdk_save.hpp"

#include "engine/core/strings.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::sdk {

void MarketingSDKSave::SetInitialValues() {
    const auto& preferences = Use<Preferences>();
    // Missing text and text that is no number both give no ticks, and the current UTC time then
    // stands in.
    const auto ticks = ParseNumber<std::int64_t>(preferences.GetString("MarketingSDK_FirstSessionDateTime"));
    FirstSessionDateTime = ticks ? DateTime::FromTicks(*ticks) : TimeManager::GetUtcTime();
    FirstSessionTime = ParseNumber<std::int64_t>(preferences.GetString("MarketingSDK_FirstSessionTime")).value_or(0);
    LastExperimentID = preferences.GetString("MarketingSDK_LastExperimentID");

    // Earlier builds kept the flag under ever longer keys; the longest that is there holds.
    const std::string anyUser = "MarketingSDK_AnalyticsFirstSessionFlag";
    const std::string anyServer = anyUser + "_" + UserUtils::ConstantUserId();
    const std::string exact = anyServer + "_" + Settings::Get().SelectedQorvaneBackendServerName;
    // Each shorter key is only the default of the longer one, so a stored 0 under the longest key
    // gives false even when a shorter key holds 1.
    FirstSessionFlagData = preferences.GetInt(exact, preferences.GetInt(anyServer, preferences.GetInt(anyUser))) > 0;
}

}  // namespace od::sdk
