#include "ui/screens/rate_us/native_rate_us_popup.hpp"

#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/native/native_controller.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od {

void NativeRateUsPopup::Show() {
    if (NativeRateUsSaveData::isShown) return;
    if (auto* native = sdk::MarketingSDK::Native()) native->ShowRateUsPopup();
    NativeRateUsSaveData::isShown = true;
    sdk::SaveManager::SaveClass<NativeRateUsSaveData>();
}

}  // namespace od
