/*
 * Loads the store's product areas from default data, lays the remote overrides over them and hands
 * out what a purchase contains. OnRemoteConfigLoaded does the loading, and everything that looks a
 * product up depends on it. The index of real-money products and the price callbacks keep
 * addresses of elements in the area vectors, so those vectors must not grow, shrink or be
 * reordered after SetUp. Both ways of purchasing end in HandlePurchaseSuccess, which sends the
 * rewards out as signals.
 */
#include "features/store/store_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "app/common/nullable_json_parser.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "features/store/store_remote_config.hpp"
#include "sdk/core/qorv_premium.hpp"

namespace od {
namespace {

// Reads an area's visual data and then its products, checking each one as it is added. A faulty
// default is reported with Fail on the JSON item it came from, whereas a faulty override is merely
// logged and skipped.
template <class Product>
ProductAreaData<Product> ReadArea(const Data& area, std::string_view productsKey) {
    ProductAreaData<Product> result{FromJson<ProductAreaVisualData>(area["visualData"]), {}};
    for (const Data& item : area[productsKey].Items()) {
        const std::string fault = result.products.emplace_back(item.As<Product>()).Fault();
        if (!fault.empty()) item.Fail(fault);
    }
    return result;
}

ConsumableProductAreaData LoadPacks(std::string_view name) {
    return ReadArea<ConsumableProductData>(Data::Load(name)["consumableAreaData"], "consumables");
}

BundleProductAreaData LoadBundles(std::string_view name) {
    const Data area = Data::Load(name)["bundleArea"];
    if (area["bundles"].Items().empty()) area.Fail("Bundle area does not have any bundles");
    return ReadArea<BundleProductData>(area, "bundles");
}

// Replaces default products by id, in place. An override takes over the whole product, so nothing
// of the default is merged into it. It cannot add a product or change the order, and if two
// overrides share an id, the later one wins.
template <class Product>
void ApplyOverrides(ProductAreaData<Product>& area, const std::string& json) {
    constexpr bool kIsBundle = std::same_as<Product, BundleProductData>;
    const std::string& title = area.visualData.title;
    const auto overrides = NullableJsonParser<std::vector<Product>>::Parse(json, "the overrides of " + title);
    // Without parsed overrides the defaults stay as they were loaded.
    if (!overrides) return;
    for (const Product& product : *overrides) {
        const auto slot = std::ranges::find(area.products, product.id, &Product::id);
        if (slot == area.products.end()) {
            Log::Error("Product with id {} not found in default {} - {}", product.id,
                       kIsBundle ? "bundle products" : "consumable products ", title);
        } else if (const std::string fault = product.Fault(); !fault.empty()) {
            Log::Warning("Ignoring the override of product {}: {}", product.id, fault);
        } else {
            *slot = product;
        }
    }
}

/// The providers are keys of the saved premium state, so this odd pairing has to stay.
sdk::PremiumProviderType ProviderOf(sdk::ProductType type) {
    switch (type) {
        case sdk::ProductType::Consumable: return sdk::PremiumProviderType::IAP;
        case sdk::ProductType::NonConsumable: return sdk::PremiumProviderType::InGame;
        case sdk::ProductType::Subscription: return sdk::PremiumProviderType::Subscription;
    }
    // Fault has already checked the type of products from the areas, so this is reached when a new
    // type is defined without being paired above.
    throw std::out_of_range("Unknown product type");
}

}  // namespace

bool StoreManager::Available() {
    return StoreRemoteConfig::StoreAvailable;
}

bool StoreManager::OffersGoldPrice(int price) {
    // Gold that suffices settles it, whatever tickets there are. At a price of 900 with 500 gold,
    // the answer is yes only if the forced popup is enabled and the player has no ticket.
    return GlobalSaveData::Gold.CanUse(price) ||
           (StoreRemoteConfig::IsStorePopUpForcedEnabled && !GlobalSaveData::SkipItTicket.CanUse(1));
}

void StoreManager::OnRemoteConfigLoaded() {
    _goldProductArea = LoadPacks("Store/StoreGoldProductsDefault");
    SetUp(_goldProductArea, StoreRemoteConfig::GoldProductAreaOverridesJson);
    _skipItProductArea = LoadPacks("Store/StoreSkipItProductsDefault");
    SetUp(_skipItProductArea, StoreRemoteConfig::SkipItProductAreaOverridesJson);
    _noAdsBundleProductArea = LoadBundles("Store/StoreNoAdsBundleProductsDefault");
    SetUp(_noAdsBundleProductArea, StoreRemoteConfig::NoAdsBundleProductAreaOverridesJson);
    _standardBundleProductArea = LoadBundles("Store/StoreStandardBundleProductsDefault");
    SetUp(_standardBundleProductArea, StoreRemoteConfig::StandardBundleProductAreaOverridesJson);
    // This offer has visual data but no product list, so it needs no SetUp.
    ReadJson(Data::Load("Store/StoreNoAdsDefault")["visualData"], _noAdsProductData);
}

template <class Product>
void StoreManager::SetUp(ProductAreaData<Product>& area, const std::string& overridesJson) {
    // Must come before the loop, so that reference prices and product requests are made from the
    // overridden values.
    ApplyOverrides(area, overridesJson);
    for (Product& product : area.products) {
        product.SetupData();
        if (product.costType != CostType::IAP) continue;
        // emplace keeps the first entry for an id, so ids have to be unique across all areas, not
        // just within one.
        _iapStoreItems.emplace(product.id, &product);
        sdk::RequestProductInfo(*this, product.iapProduct.Definition(), [this, &product](const auto& meta) {
            // The answer may arrive much later and writes straight into the stored product. The
            // price is updated before the event, because listeners read it from the product.
            product.UpdateIAPMeta(meta);
            OnIAPDataUpdated.Raise(&product);
        });
    }
}

void StoreManager::Initialize() {
    // StorePage waits for this signal before it decides whether to show the closed stall.
    Send<StoreInitialized>();
}

const BundleProductData* StoreManager::GetBundleFromDisplayList(int index) const {
    const auto& ids = StoreRemoteConfig::BundleQueueIds;
    if (index < 0 || index >= std::ssize(ids)) return nullptr;
    // An id that is in both areas resolves to the standard bundle; one that is in neither gives
    // null.
    for (const auto* area : {&_standardBundleProductArea, &_noAdsBundleProductArea}) {
        const auto found =
            std::ranges::find(area->products, ids[static_cast<std::size_t>(index)], &BundleProductData::id);
        if (found != area->products.end()) return &*found;
    }
    return nullptr;
}

void StoreManager::PurchaseProductWithIAP(const std::string& productId, const DiffInfo& diffInfo,
                                          const Action& onPurchaseSuccess) {
    const auto item = _iapStoreItems.find(productId);
    // An unknown id ends here, so neither the success signal nor the callback follows.
    if (item == _iapStoreItems.end()) return Log::Error("Product with id {} not found in iap store items", productId);
    const BaseStoreProductData& product = *item->second;
    if (product.iapProduct.premiumProvider) {
        sdk::QorvPremium::EnablePremium(ProviderOf(product.iapProduct.productType));
        Send<NoAdsPurchased>();
    }
    HandlePurchaseSuccess(product, diffInfo);
    // Before the callback, so that the purchase-completed popup is ahead of the reward animations in the menu's queue.
    Send<PurchaseIAPProductSucceeded>();
    if (onPurchaseSuccess) onPurchaseSuccess();
}

bool StoreManager::PurchaseProductWithConsumable(const BaseStoreProductData& product, const DiffInfo& diffInfo,
                                                 const Action& onPurchaseSuccess) {
    const ConsumableItemType currency = ToConsumableType(product.costType);
    // The check and the deduction both use the rounded-up GoldCost, so a cost of 99.5 needs 100
    // and takes 100. Nothing has been sent yet when this returns false.
    if (!SaveDataExtensions::GetConsumableItem(currency).CanUse(product.GoldCost())) return false;
    Send<ConsumableConsumed>({{currency, product.GoldCost()}}, diffInfo);
    HandlePurchaseSuccess(product, diffInfo);
    if (onPurchaseSuccess) onPurchaseSuccess();
    return true;
}

void StoreManager::HandlePurchaseSuccess(const BaseStoreProductData& product, const DiffInfo& diffInfo) {
    // Each reward goes out as a signal of its own, seen as its base type, so the `visualId` that
    // only the store's pictures need stays behind.
    for (const ConsumableRewardData& reward : product.Contents()) Send<ConsumableEarned>({reward}, diffInfo, nullptr);
}

}  // namespace od
