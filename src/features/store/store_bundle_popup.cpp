/*
 * Shows the bundle that the properties' queue index selects, keeps its price up to date and sells
 * it. A missing bundle or a failure while filling the frame closes the popup before the opening is
 * reported. After a purchase the rewards are sent out and the popup closes, either at once or when
 * the purchase confirmation has gone. The _purchaseSuccess flag carries the purchase over to that
 * later moment.
 */
#include "features/store/store_bundle_popup.hpp"

#include <algorithm>

#include "app/app_manager.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/signals/analytics_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "features/store/store_manager.hpp"
#include "features/store/store_popup.hpp"
#include "features/store/store_widgets.hpp"
#include "ui/framework/controls/text_buttons.hpp"

namespace od {
namespace {

StoreManager& Store() {
    return AppManager::Instance()->Get<StoreManager>();
}

}  // namespace

void StoreBundlePopup::OnCreate() {
    BuildView();
    Listen(_buyButton->OnClick, [this] { OnBuyClicked(); });
}

void StoreBundlePopup::On_UIOpen() {
    // Left set from an earlier opening, it would let the confirmation of an unrelated purchase
    // close the popup.
    _purchaseSuccess = false;
    _bundle = Store().GetBundleFromDisplayList(Properties().bundleQueueIndex);
    // The methods below use _bundle without a check, so none of them may run without one.
    if (!_bundle) return UI_Close();
    try {
        ShowBundle();
    } catch (const std::exception&) {
        Log::CurrentException("StoreBundlePopup");
        return UI_Close();
    }
    ReportOpening();
    // Reads the metadata through _bundle again, so new price data reaches the button and the
    // struck price without refilling the rest.
    WhileOpen().Listen(Store().OnIAPDataUpdated, [this] { ShowPrice(); });
    WhileOpen().Listen<PurchaseCompletedPopupClosed>([this] {
        if (!_purchaseSuccess) return;
        UI_Close();
        Send<InstantRunRewards>();
    });
}

void StoreBundlePopup::ShowBundle() {
    // A copy, since the sort is for display and the store's bundle stays as it is. Rewards of the
    // same type keep their order within the bundle.
    auto rewards = _bundle->rewards;
    std::ranges::stable_sort(rewards, {}, &ConsumableRewardData::itemType);
    for (std::size_t i = 0; i < _rewardItemWidgets.size(); ++i) {
        // With three rewards and four widgets the last widget is hidden. It may have been hidden
        // by an earlier bundle too, so the state is set both ways.
        _rewardItemWidgets[i]->GetNode().SetActive(i < rewards.size());
        if (i < rewards.size()) _rewardItemWidgets[i]->SetData(rewards[i]);
    }
    _titleTextLoc->SetTerm(_bundle->title);
    const bool hasDescription = !_bundle->description.starts_with(kNoDescription);
    _descriptionTextLoc->GetNode().SetActive(hasDescription);
    if (hasDescription) _descriptionTextLoc->SetTerm(_bundle->description);
    ShowStillLife(*_picture, _bundle->id);
    _badgeArea->SetData(_bundle->badge);
    ShowPrice();
}

void StoreBundlePopup::ShowPrice() {
    const sdk::IAPProductMeta& meta = _bundle->iapMeta;
    _buyButton->SetButtonPrice(meta.price, meta.currencyCode, meta.available);
    // No value means there is no earlier price to strike through, and the text is hidden.
    const auto oldPrice = _bundle->badge.PriceBeforeDiscount(meta.price);
    _discountPriceText->GetNode().SetActive(oldPrice.has_value());
    if (oldPrice) _discountPriceText->SetText(LocalizationHelper::DecidePrice(*oldPrice, meta.currencyCode));
}

void StoreBundlePopup::ReportOpening() const {
    const std::string screen = EnumName(GetScreenId());
    BundleJoinReport report{_bundle->id, EnumName(_bundle->costType), _bundle->id, screen, {}};
    // Lists the rewards in the bundle's own order, not in the sorted one on screen.
    for (const auto& reward : _bundle->rewards) report.items.push_back({reward.amount, EnumName(reward.itemType)});
    Send<BundleJoinAnalyticsSignal>(report);
    Send<ScreenOpenAnalyticsSignal>(screen, Properties().openedFrom);
}

void StoreBundlePopup::OnBuyClicked() {
    const DiffInfo diff{DiffReason::bundle_popup, DiffReasonAction::purchase, _bundle->id};
    Store().PurchaseProductWithIAP(_bundle->id, diff, [&] {
        for (const ConsumableRewardData& reward : _bundle->rewards) {
            Send<ConsumableEarnedGiven>(ConsumableRewardSignalMeta::Unanimated(reward), diff);
        }
        Send<InstantRunRewards>();
        // Set before the closing call: when the confirmation keeps the popup open, the listener
        // from On_UIOpen closes it later, and it acts only if this flag is set.
        _purchaseSuccess = true;
        CloseUnlessConfirmationIsUp(*this);
    });
}

}  // namespace od
