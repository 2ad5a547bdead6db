#include "app/rewards/reward_data.hpp"

namespace od {

void RewardData::AddAmount(int count) {
    amount = RoundToInt(static_cast<double>(amount) + count);
}

int RewardData::ReadAmount(const Data& data, std::string_view key) {
    const int amount = data.Or(key, 0);
    if (amount < 0) data[key].Fail("a reward cannot be negative");
    return amount;
}

ConsumableRewardData ConsumableRewardData::Read(const Data& data) {
    return {data.Or("itemType", ConsumableItemType::Gold), ReadAmount(data, "amount"),
            data.Or("countType", CountType::Amount)};
}

ChestRewardData ChestRewardData::Read(const Data& data) {
    return ChestRewardData(data.Or("chestType", ChestType::Small), ReadAmount(data, "amount"));
}

AnyRewardData AnyRewardData::Read(const Data& data) {
    if (data.Or("rewardType", RewardType::Consumable) == RewardType::Chest) return ChestRewardData::Read(data);
    return ConsumableRewardData::Read(data);
}

const RewardData* AnyRewardData::operator->() const {
    return std::visit([](const RewardData& reward) { return &reward; }, _reward);
}

void AnyRewardData::Become(RewardType type) {
    if (type == (*this)->rewardType) return;
    *this = type == RewardType::Chest ? AnyRewardData(ChestRewardData()) : AnyRewardData();
}

}  // namespace od
