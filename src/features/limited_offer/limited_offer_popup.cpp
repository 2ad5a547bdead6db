/*
 * Shows the limited offer with its price and rewards, and passes a tap on the buy button to
 * LimitedOfferManager. The popup keeps no copy of the offer: ShowOffer reads the manager again
 * whenever the remote config or the product data arrives. After a purchase it closes at once or,
 * if a confirmation is up, when that one closes.
 */
#include "features/limited_offer/limited_offer_popup.hpp"

#include "app/app_manager.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/text/text.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "features/store/store_popup.hpp"
#include "ui/framework/controls/text_buttons.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"

namespace od {
namespace {

constexpr float kOldPriceFactor = 1.25f;

LimitedOfferManager& Offer() {
    return AppManager::Instance()->Get<LimitedOfferManager>();
}

}  // namespace

void LimitedOfferPopup::OnCreate() {
    // Comes first because the listeners below need the buttons it creates.
    BuildView();
    Listen<RemoteConfigFetched>([this] { ShowOffer(); });
    Listen<LimitedOfferIAPUpdated>([this] { ShowOffer(); });
    Listen(_rejectButton->OnClick, [this] { UI_Close(); });
    Listen(_buyNoAdsButton->OnClick, [this] { OnBuyClicked(); });
}

void LimitedOfferPopup::On_UIOpen() {
    WhileOpen().Listen<PurchaseCompletedPopupClosed>([this] {
        // If the offer can still be bought, the confirmation was for something else and the popup
        // stays open.
        if (Offer().Purchasable()) return;
        UI_Close();
        Send<InstantRunRewards>();
    });
}

void LimitedOfferPopup::ShowOffer() {
    const LimitedOfferManager& offer = Offer();
    _buyNoAdsButton->SetButtonPrice(offer.IAPPrice(), offer.IAPCurrencyCode(), offer.IAPAvailable());
    _oldPriceText->SetText(
        LocalizationHelper::DecidePrice(offer.IAPPrice() * kOldPriceFactor, offer.IAPCurrencyCode()));

    for (std::size_t i = 0; i < _rewardItemWidgets.size(); ++i) {
        LimitedOfferRewardItemWidget& widget = *_rewardItemWidgets[i];
        // Hides the parent, and so the whole slot, when there is no reward for it. With two
        // rewards, slots 0 and 1 are filled and the rest are skipped before the list is indexed.
        // Rewards beyond the last slot are not shown, though Purchase grants them too.
        widget.GetNode().Parent()->SetActive(i < offer.Rewards().size());
        if (i >= offer.Rewards().size()) continue;
        const ConsumableRewardData& reward = offer.Rewards()[i];
        widget.SetData(reward, reward.itemType != ConsumableItemType::Gold);
        widget.IconImages().Set(SpriteDatabase::ConsumableItem().GetSprite(reward.itemType));
    }
}

void LimitedOfferPopup::OnBuyClicked() {
    // Purchase does not check this itself and grants at once, so the test has to come before it.
    if (!Offer().Purchasable()) return;
    Offer().Purchase(EnumName(GetScreenId()));
    // If the confirmation is up, this popup stays beneath it and the listener from On_UIOpen
    // closes it later.
    CloseUnlessConfirmationIsUp(*this);
}

}  // namespace od
