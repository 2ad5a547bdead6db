#pragma once

#include <optional>
#include <vector>

#include "app/items/diff_info.hpp"
#include "engine/scene/component.hpp"
#include "features/store/store_product_data.hpp"

namespace od {

class BaseStoreItem;
class ScrollRect;
class StoreNoAdsRegion;
class StoreRegionBase;

/// The market stall that the store popup and the menu's store page both show: an awning over a scrolling list of the
/// store's regions. It fills its node, reaches behind the currency row above it, and sells what is pressed.
class StoreFront final : public Component {
public:
    /// What the player came for.
    struct Need {
        std::optional<ConsumableItemType> item;
        /// How much of it they must hold, or -1.
        int requiredAmount = -1;
    };

    /// Puts the region of the needed item first and goes to the top.
    void Open(const Need& need);

    /// The player has bought what they came for and seen the confirmation.
    Event<> OnNeedMet;

    void OnCreate() override;

private:
    void BuildView();
    void BuildRegions();
    void HideNoAdsRegionsIfPremium();

    void HandleItemClicked(BaseStoreItem& card);
    void HandleConsumablePurchaseSuccess(const ConsumableProductData& pack, const DiffInfo& diff);
    static void HandleBundlePurchaseSuccess(const BundleProductData& bundle, const DiffInfo& diff);
    void OnPurchaseCompletedPopupClosed();
    bool HoldsRequiredAmount() const;

    Handle<ScrollRect> _scrollRect;
    /// By their order.
    std::vector<Handle<StoreRegionBase>> _regions;
    Handle<StoreRegionBase> _noAdsBundleRegion;
    Handle<StoreRegionBase> _goldRegion;
    Handle<StoreRegionBase> _skipItRegion;
    Handle<StoreNoAdsRegion> _noAdsRegion;
    Need _need;
    /// Reward animations wait for the purchase-completed popup.
    bool _isAnimQueued = false;
};

}  // namespace od
