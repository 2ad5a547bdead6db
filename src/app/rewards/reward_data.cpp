/*
 * Reads configured rewards, choosing the kind by "rewardType", and gives the two kinds one common
 * access.
 */
#include "app/rewards/reward_data.hpp"

#include <fmt/core.h>

namespace od {

void RewardData::AddAmount(int count) {
    // A double holds the sum of any two ints exactly, so nothing overflows before the rounding.
    amount = RoundToInt(static_cast<double>(amount) + count);
}

int RewardData::ReadAmount(const Data& data, std::string_view key, int least) {
    const int amount = data.Or(key, 0);
    // An absent amount reads as 0 and so fails at the default least of 1; the error is then raised
    // on the whole record, as there is no member to point at.
    if (amount < least) {
        (data.Has(key) ? data[key] : data)
            .Fail(fmt::format("expected at least {}, or the reward grants nothing", least));
    }
    return amount;
}

ConsumableRewardData ConsumableRewardData::Read(const Data& data) {
    return {data.Or("itemType", ConsumableItemType::Gold), ReadAmount(data, "amount"),
            data.Or("countType", CountType::Amount)};
}

ChestRewardData ChestRewardData::Read(const Data& data) {
    // A chest is granted whole, whatever its amount says.
    return ChestRewardData(data.Or("chestType", ChestType::Small), ReadAmount(data, "amount", 0));
}

AnyRewardData AnyRewardData::Read(const Data& data) {
    if (data.Or("rewardType", RewardType::Consumable) == RewardType::Chest) return ChestRewardData::Read(data);
    return ConsumableRewardData::Read(data);
}

// Points into this object, so the pointer must not be kept across a change of kind.
const RewardData* AnyRewardData::operator->() const {
    return std::visit([](const RewardData& reward) { return &reward; }, _reward);
}

void AnyRewardData::Become(RewardType type) {
    // The same kind keeps its fields; another kind starts from defaults.
    if (type == (*this)->rewardType) return;
    *this = type == RewardType::Chest ? AnyRewardData(ChestRewardData()) : AnyRewardData();
}

}  // namespace od
