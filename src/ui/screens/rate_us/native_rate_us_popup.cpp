/*
 * Asks for the platform's rating prompt at most once, with a saved flag that both a request and a
 * refusal set.
 */
#include "ui/screens/rate_us/native_rate_us_popup.hpp"

#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/native/native_controller.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {

void NativeRateUsPopup::Show() {
    if (NativeRateUsSaveData::isShown) return;
    if (auto* native = sdk::MarketingSDK::Native()) native->ShowRateUsPopup();
    // Runs even when there is no native controller, so that call uses up the one request as well.
    DontRate();
}

void NativeRateUsPopup::DontRate() {
    NativeRateUsSaveData::isShown = true;
    sdk::SaveManager::SaveClass<NativeRateUsSaveData>();
}

bool NativeRateUsPopup::HasIntervalPassed() {
    const DateTime asked = NativeRateUsSaveData::LastTimePreratingShown;
    return sdk::TimeManager::GetSystemTime() >=
           asked.AddHours(NativeRateUsRemoteConfigs::StoreRatingTriggerIntervalHours);
}

}  // namespace od
