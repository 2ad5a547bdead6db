/*
 * Runs the no-ads popup: one button buys through NoAdsManager and the other closes. The buy
 * handler does not close the popup itself; Purchase sends NoAdsPurchased, and the listener added
 * at each opening does it.
 */
#include "features/no_ads/no_ads_popup.hpp"

#include "app/app_manager.hpp"
#include "app/signals/feature_signals.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "ui/framework/controls/text_buttons.hpp"

namespace od {

void NoAdsPopup::OnCreate() {
    // Has to come first, since the listeners need the buttons that it creates.
    BuildView();
    Listen(_buyButton->OnClick,
           [this] { AppManager::Instance()->Get<NoAdsManager>().Purchase(EnumName(GetScreenId())); });
    Listen(_continueWithAdsButton->OnClick, [this] { UI_Close(); });
}

void NoAdsPopup::On_UIOpen() {
    const auto& offer = AppManager::Instance()->Get<NoAdsManager>();
    _buyButton->SetButtonPrice(offer.IAPPrice(), offer.IAPCurrencyCode(), offer.Purchasable());
    WhileOpen().Listen<NoAdsPurchased>([this] { UI_Close(); });
}

}  // namespace od
