#pragma once

#include <map>
#include <string>

#include "app/items/diff_info.hpp"
#include "app/manager.hpp"
#include "engine/scene/component.hpp"
#include "features/store/store_product_data.hpp"

namespace od {

/// Holds the store's products, from assets/data/Store/ and the remote overrides, and grants the ones that are taken.
/// The areas are empty until the remote values are in; from then on their products stay where they are.
class StoreManager final : public Component, public IManager {
public:
    static bool Available();
    /// Whether a popup should ask for `price` in gold rather than for a ticket or an advert: the player can pay, or is
    /// to be led to the store for it.
    static bool OffersGoldPrice(int price);
    const ConsumableProductAreaData& GoldProductArea() const { return _goldProductArea; }
    const ConsumableProductAreaData& SkipItProductArea() const { return _skipItProductArea; }
    const BundleProductAreaData& NoAdsBundleProductArea() const { return _noAdsBundleProductArea; }
    const BundleProductAreaData& StandardBundleProductArea() const { return _standardBundleProductArea; }
    const ProductAreaVisualData& NoAdsProductData() const { return _noAdsProductData; }
    /// The bundle at that position of `BundleQueueIds`, or null.
    const BundleProductData* GetBundleFromDisplayList(int index) const;

    // A grant is not confirmed to the HUDs: that is for `onPurchaseSuccess`, which knows how it should be shown.

    /// Grants at once and takes no payment.
    void PurchaseProductWithIAP(const std::string& productId, const DiffInfo& diffInfo,
                                const Action& onPurchaseSuccess);
    /// False, doing nothing, when the player has too little gold.
    bool PurchaseProductWithConsumable(const BaseStoreProductData& product, const DiffInfo& diffInfo,
                                       const Action& onPurchaseSuccess);

    /// The catalogue has answered with this product's price.
    Event<const BaseStoreProductData*> OnIAPDataUpdated;

    void OnRemoteConfigLoaded() override;
    void Initialize() override;

private:
    template <class Product>
    void SetUp(ProductAreaData<Product>& area, const std::string& overridesJson);
    static void HandlePurchaseSuccess(const BaseStoreProductData& product, const DiffInfo& diffInfo);

    ConsumableProductAreaData _goldProductArea;
    ConsumableProductAreaData _skipItProductArea;
    BundleProductAreaData _noAdsBundleProductArea;
    BundleProductAreaData _standardBundleProductArea;
    ProductAreaVisualData _noAdsProductData;
    std::map<std::string, const BaseStoreProductData*> _iapStoreItems;
};

}  // namespace od
