#include "ui/screens/common/banner_room.hpp"

#include "app/ads/ad_remote_config.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/scene/scope.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/ads/ad_manager.hpp"

namespace od {
namespace {

bool BannerNeedsRoom() {
    const sdk::AdManager* ads = sdk::MarketingSDK::Ads();
    return ads && ads->BannerNeedsRoom();
}

}  // namespace

bool MayBannerCoverLevel() {
    // A session's first banner comes in the level that earns it, whichever of the two switches is on.
    return (AdRemoteConfig::IsInGameBannerAdsActive || AdRemoteConfig::IsInMenuBannerAdsActive) && BannerNeedsRoom();
}

void FollowMenuBannerRoom(Scope& owner, std::function<void(float)> keepClear) {
    const auto update = [keepClear = std::move(keepClear)] {
        keepClear(AdRemoteConfig::IsInMenuBannerAdsActive && BannerNeedsRoom() ? kBannerHeight : 0);
    };
    owner.Listen<AppStateChanged>(update);
    owner.Listen<NoAdsPurchased>(update);
    update();
}

}  // namespace od
