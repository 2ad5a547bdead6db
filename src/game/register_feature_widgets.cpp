#include "features/no_ads/offer_buttons.hpp"
#include "features/store/store_popup.hpp"
#include "game/registration.hpp"
#include "ui/screens/gameplay/gameplay_window.hpp"
#include "ui/screens/menu/menu_window.hpp"

namespace od {

void RegisterFeatureWidgets([[maybe_unused]] MenuWindow& menu, [[maybe_unused]] GameplayWindow& level) {
    // The menu's left column, from the top; four at most.

    // Its right column.
    menu.RightColumn().AddChild("limitedOfferFloatingButton").Add<LimitedOfferFloatingButton>();
    menu.RightColumn().AddChild("noAdsFloatingButton").Add<NoAdsFloatingButton>();

    // Its event bar and its store page.
    menu.StorePage().Add<StorePage>();

    // A level's offer buttons and banners.
    level.GetNode().Add<InGameInAppButtonController>(level.LimitedOfferButton().Add<InGameLimitedOfferButton>(),
                                                     level.NoAdsButton().Add<InGameNoAdsButton>());
}

}  // namespace od
