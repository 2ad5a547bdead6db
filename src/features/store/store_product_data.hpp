#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/items/item_conversions.hpp"
#include "app/rewards/reward_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "sdk/managers/iap/iap_product.hpp"

namespace od {

OD_ENUM(BadgeType, None = 0, Off = 1, Value = 2, More = 3, Text = 4);
OD_ENUM(BundleDisplayType, None = 0, Store = 1, Menu = 2, Both = 3);

/// In place of a description's term.
inline constexpr const char* kNoDescription = "-";

struct BadgeData {
    BadgeType badgeType = BadgeType::None;
    /// A term; its {BADGE_VALUE} shows `value`.
    std::string text;
    int value = 0;

    /// What `price` was before the discount that an `Off` badge announces; nothing for other badges.
    std::optional<float> PriceBeforeDiscount(float price) const;
    OD_JSON_FIELDS(badgeType, text, value);
};

struct StoreConsumableRewardData : ConsumableRewardData {
    /// Which pack picture shows it.
    int visualId = 0;

    OD_JSON_FIELDS(rewardType, amount, countType, itemType, visualId);
};

struct BaseStoreProductData {
    std::string id;
    CostType costType = CostType::None;
    /// In gold, for `CostType::Coin`.
    float cost = 0;
    sdk::IAPProductData iapProduct;
    BackgroundType backgroundType = BackgroundType::None;
    BadgeData badge;
    /// The price in use, for `CostType::IAP`. Not stored.
    sdk::IAPProductMeta iapMeta;

    virtual ~BaseStoreProductData() = default;
    /// What taking the product grants.
    virtual std::vector<StoreConsumableRewardData> Contents() const = 0;

    /// Why the product cannot be sold; empty when it can.
    std::string Fault() const;
    /// `cost`, rounded up.
    int GoldCost() const;
    void SetupData();
    void UpdateIAPMeta(const sdk::IAPProductMeta& meta);
};

/// A pack of one item.
struct ConsumableProductData final : BaseStoreProductData {
    StoreConsumableRewardData rewardData;

    static ConsumableProductData Read(const Data& data) { return FromJson<ConsumableProductData>(data); }
    std::vector<StoreConsumableRewardData> Contents() const override { return {rewardData}; }
    OD_JSON_FIELDS(id, costType, cost, iapProduct, backgroundType, badge, rewardData);
};

struct BundleProductData final : BaseStoreProductData {
    /// Terms.
    std::string title;
    std::string description = kNoDescription;
    std::vector<StoreConsumableRewardData> rewards;
    // Carried for remote tooling; the store evaluates neither.
    std::optional<UnlockConditionsToBeOrd> unlockCondition;
    BundleDisplayType displayType = BundleDisplayType::None;

    static BundleProductData Read(const Data& data);
    std::vector<StoreConsumableRewardData> Contents() const override { return rewards; }
    OD_JSON_FIELDS(id, costType, cost, iapProduct, backgroundType, badge, title, description, rewards, displayType);
};

struct ProductAreaVisualData {
    /// Lower comes first in the store.
    int order = 0;
    /// Terms.
    std::string title;
    std::string description = kNoDescription;

    OD_JSON_FIELDS(order, title, description);
};

template <class Product>
struct ProductAreaData {
    ProductAreaVisualData visualData;
    std::vector<Product> products;
};

using ConsumableProductAreaData = ProductAreaData<ConsumableProductData>;
using BundleProductAreaData = ProductAreaData<BundleProductData>;

}  // namespace od
