/*
 * Registers the bundle popup when gameplay starts and withdraws it in the menu; other states leave
 * the registration as it was. Progress counts from the level held at creation.
 */
#include "features/store/store_bundle_popup_enforcer.hpp"

#include "app/app_manager.hpp"
#include "app/saves/global_save_data.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/store/store_popup_properties.hpp"
#include "features/store/store_remote_config.hpp"

namespace od {

namespace {

constexpr int kFirstOfferAfter = 2;
constexpr int kSecondOfferAfter = 5;

}  // namespace

void StoreBundlePopupEnforcer::OnCreate() {
    _startingLevel = GlobalSaveData::ProgressLevel.AmountAsInt();
    Listen<AppStateChanged>([this](AppState, AppState state) {
        if (state == AppState::Gameplay) RegisterForcePopup();
        if (state == AppState::Menu) UnRegisterForcePopup();
    });
}

bool StoreBundlePopupEnforcer::CanEnforcePopup() const {
    const auto* noAds = AppManager::Instance()->Find<NoAdsManager>();
    // Without a no-ads manager the answer is no. The level counts must match exactly: created at
    // level 10, this can offer at 12 and 15 but not at 13.
    return StoreRemoteConfig::StoreAvailable && noAds && !noAds->Purchasable() &&
           (LevelsGained() == kFirstOfferAfter || LevelsGained() == kSecondOfferAfter);
}

WindowPropertiesPtr StoreBundlePopupEnforcer::GetWindowProperties() const {
    // Two levels gained give bundle 0; five, the other count that CanEnforcePopup accepts, gives
    // bundle 1.
    return Share(StoreBundlePopupProperties(LevelsGained() == kFirstOfferAfter ? 0 : 1, "gameplay_progress"));
}

int StoreBundlePopupEnforcer::LevelsGained() const {
    return GlobalSaveData::ProgressLevel.AmountAsInt() - _startingLevel;
}

}  // namespace od
