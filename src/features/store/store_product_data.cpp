/*
 * Checks store products and works out their prices. Fault is the gate that products pass before
 * they are sold, and GoldCost relies on the range it enforces. For real-money products SetupData
 * puts in a reference price, which UpdateIAPMeta later replaces.
 */
#include "features/store/store_product_data.hpp"

#include <algorithm>
#include <cmath>

namespace od {
namespace {

// Well below the largest int, 2147483647, so that GoldCost can convert the rounded cost without
// overflow.
constexpr float kHighestGoldCost = 1e9f;
constexpr int kWholePercent = 100;

// A count type other than a plain amount is accepted for health only.
bool CanBeGranted(const ConsumableRewardData& reward) {
    return reward.rewardType == RewardType::Consumable && reward.amount >= RewardData::kLeastGranted &&
           IsDefined(reward.itemType) &&
           (reward.countType == CountType::Amount || reward.itemType == ConsumableItemType::Health);
}

}  // namespace

std::optional<float> BadgeData::PriceBeforeDiscount(float price) const {
    if (badgeType != BadgeType::Off || value < 0 || value >= kWholePercent) return std::nullopt;
    // A price of 7.5 with 25 percent off gives 7.5 / 75 * 100 = 10. A value of 100 was turned away
    // above, as it would divide by zero.
    return price / static_cast<float>(kWholePercent - value) * kWholePercent;
}

std::string BaseStoreProductData::Fault() const {
    if (costType != CostType::Coin && costType != CostType::IAP) {
        return "Unknown cost type for consumable - " + EnumName(costType);
    }
    // Written as a negated range so that a cost that is not a number fails too.
    if (costType == CostType::Coin && !(cost >= 0 && cost <= kHighestGoldCost)) return "Its cost is out of range";
    if (!IsDefined(iapProduct.productType)) return "Unknown product type";
    if (!IsDefined(backgroundType)) return "Unknown background type";
    if (!std::ranges::all_of(Contents(), CanBeGranted)) return "One of its rewards cannot be granted";
    return {};
}

int BaseStoreProductData::GoldCost() const {
    return static_cast<int>(std::ceil(cost));
}

void BaseStoreProductData::SetupData() {
    if (costType == CostType::IAP) iapMeta = iapProduct.ReferenceMeta();
}

void BaseStoreProductData::UpdateIAPMeta(const sdk::IAPProductMeta& meta) {
    iapProduct.TakePrice(meta);
    iapMeta = meta;
}

BundleProductData BundleProductData::Read(const Data& data) {
    auto bundle = FromJson<BundleProductData>(data);
    if (data.Has("unlockCondition")) {
        const Data rule = data["unlockCondition"];
        // The condition is not among the JSON fields, so it is read by hand, either from an object
        // or from a text that itself holds JSON.
        bundle.unlockCondition = rule.IsText() ? UnlockConditionsToBeOrd::FromJson(rule.As<std::string>())
                                               : rule.As<UnlockConditionsToBeOrd>();
    }
    return bundle;
}

}  // namespace od
