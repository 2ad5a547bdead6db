/*
 * Builds the store's regions once the store is initialized, orders them by what the player needs
 * and sells the cards pressed in them. A press goes through the store manager, and on success the
 * rewards are sent out according to where the player is and what was needed. Two fields link these
 * steps: _need, set by Open, and _isAnimQueued, which holds reward animations back until the
 * purchase confirmation is closed.
 */
#include "features/store/store_front.hpp"

#include <algorithm>

#include "app/app_manager.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "features/store/store_manager.hpp"
#include "features/store/store_regions.hpp"
#include "sdk/core/qorv_premium.hpp"

namespace od {
namespace {

StoreManager& Store() {
    return AppManager::Instance()->Get<StoreManager>();
}

bool IsInMenu() {
    return AppManager::Instance()->CurrentAppState() == AppState::Menu;
}

}  // namespace

void StoreFront::OnCreate() {
    BuildView();
    Listen<StoreInitialized>([this] {
        // The regions are built once, even if the signal comes again.
        if (_regions.empty()) BuildRegions();
    });
    Listen<NoAdsPurchased>([this] { HideNoAdsRegionsIfPremium(); });
    Listen<PurchaseCompletedPopupClosed>([this] {
        // More than one front can exist, so one that isn't showing must not react to a purchase
        // made in another.
        if (GetNode().IsActive()) OnPurchaseCompletedPopupClosed();
    });
    Listen(BaseStoreItem::OnItemClicked, [this](BaseStoreItem* card) {
        // The click event is shared by all cards, so without this test every front would sell the
        // card pressed in one of them.
        if (card->GetNode().IsInside(GetNode())) HandleItemClicked(*card);
    });
}

void StoreFront::BuildRegions() {
    const StoreManager& store = Store();
    Node& list = _scrollRect->Content();
    // For a premium player both no-ads handles stay empty, and later code has to check before
    // using them.
    if (!sdk::QorvPremium::IsPremium()) {
        _noAdsBundleRegion = list.AddChild("noAdsBundleRegion").Add<StoreBundleRegion>(&store.NoAdsBundleProductArea());
        _noAdsRegion = list.AddChild("noAdsRegion").Add<StoreNoAdsRegion>(store.NoAdsProductData());
    }
    list.AddChild("bundleRegion").Add<StoreBundleRegion>(&store.StandardBundleProductArea());
    _goldRegion = list.AddChild("goldRegion").Add<StoreConsumableRegion>(&store.GoldProductArea());
    _skipItRegion = list.AddChild("skipItRegion").Add<StoreConsumableRegion>(&store.SkipItProductArea());

    auto regions = list.GetAllInChildren<StoreRegionBase>();
    // Sorted by Order and kept that way in _regions, whatever order the children were added in;
    // equal orders keep the order of the list.
    std::ranges::stable_sort(regions, {}, &StoreRegionBase::Order);
    _regions.assign(regions.begin(), regions.end());
    Open({});
}

void StoreFront::Open(const Need& need) {
    _need = need;
    _isAnimQueued = false;
    if (_regions.empty()) return;
    HideNoAdsRegionsIfPremium();
    if (_noAdsRegion) _noAdsRegion->UpdateIAP();

    // Other needed items have no region to bring up, and the list then keeps the order it had.
    if (need.item == ConsumableItemType::Gold) {
        _goldRegion->GetNode().SetSiblingIndex(0);
    } else if (need.item == ConsumableItemType::SkipItTicket) {
        _skipItRegion->GetNode().SetSiblingIndex(0);
    } else if (!need.item) {
        // Goes through the regions in their sorted order to undo a region moved to the top by an
        // earlier opening.
        for (const auto& region : _regions) region->GetNode().MoveToFront();
    }
    // The list hangs from its top edge, so this holds whatever height the layout gives it.
    _scrollRect->StopMovement();
    _scrollRect->Content().SetAnchoredPosition({});
}

void StoreFront::HideNoAdsRegionsIfPremium() {
    // The two no-ads regions are created together, so testing one handle covers both.
    if (!_noAdsRegion || !sdk::QorvPremium::IsPremium()) return;
    _noAdsBundleRegion->GetNode().SetActive(false);
    _noAdsRegion->GetNode().SetActive(false);
}

void StoreFront::HandleItemClicked(BaseStoreItem& card) {
    const BaseStoreProductData& product = card.ProductData();
    const DiffInfo diff{DiffReason::store, DiffReasonAction::purchase, product.id};
    const auto done = [&] {
        if (const auto* pack = dynamic_cast<const ConsumableProductData*>(&product)) {
            HandleConsumablePurchaseSuccess(*pack, diff);
        } else {
            // A cast to a reference, so a product that is neither a consumable pack nor a bundle
            // throws std::bad_cast.
            HandleBundlePurchaseSuccess(dynamic_cast<const BundleProductData&>(product), diff);
        }
    };
    if (product.costType == CostType::IAP) {
        // The result is not looked at here, while a purchase with a consumable reports failure at
        // once and makes the card refuse.
        Store().PurchaseProductWithIAP(product.id, diff, done);
    } else if (!Store().PurchaseProductWithConsumable(product, diff, done)) {
        card.Refuse();
    }
}

void StoreFront::HandleConsumablePurchaseSuccess(const ConsumableProductData& pack, const DiffInfo& diff) {
    // A player who has got what a level asked for is about to spend it: nothing flies.
    const bool animates = IsInMenu() || pack.rewardData.itemType != _need.item || !HoldsRequiredAmount();
    Send<ConsumableEarnedGiven>({pack.rewardData, {}, !animates}, diff);
    if (animates) Send<EnqueueRunRewards>();
    // A real-money purchase brings up a confirmation, so its animation waits for
    // OnPurchaseCompletedPopupClosed. Other rewards run straight away.
    if (animates && pack.costType == CostType::IAP) {
        _isAnimQueued = true;
    } else {
        Send<InstantRunRewards>();
    }
}

void StoreFront::HandleBundlePurchaseSuccess(const BundleProductData& bundle, const DiffInfo& diff) {
    std::vector<ConsumableRewardSignalMeta> metas;
    for (const ConsumableRewardData& reward : bundle.rewards) metas.push_back({reward, {}, !IsInMenu()});
    // In the menu the whole bundle goes out as one titled reward. Elsewhere each reward is sent on
    // its own, marked as not animated, and run at once.
    if (IsInMenu()) return Send<RewardGiven>(LocalizationHelper::GetTranslation(bundle.title), metas, diff);
    for (const ConsumableRewardSignalMeta& meta : metas) Send<ConsumableEarnedGiven>(meta, diff);
    Send<InstantRunRewards>();
}

bool StoreFront::HoldsRequiredAmount() const {
    // Needs _need.item to be set. A required amount of -1 passes with a balance of zero, so
    // callers that mean a real requirement must test for that first.
    return SaveDataExtensions::GetConsumableItem(*_need.item).Amount() >= _need.requiredAmount;
}

void StoreFront::OnPurchaseCompletedPopupClosed() {
    // Cleared whichever branch follows, so that a later confirmation does not run the same rewards
    // again.
    const bool wasAnimQueued = std::exchange(_isAnimQueued, false);
    // True only when an item is set, which makes the HoldsRequiredAmount call below valid. With
    // 500 gold needed and 500 held the need is met; with -1 the queued animation runs instead.
    const bool isSold = _need.item == ConsumableItemType::Gold || _need.item == ConsumableItemType::SkipItTicket;
    if (isSold && _need.requiredAmount >= 0 && HoldsRequiredAmount()) {
        OnNeedMet.Raise();
    } else if (wasAnimQueued) {
        Send<InstantRunRewards>();
    }
}

}  // namespace od
