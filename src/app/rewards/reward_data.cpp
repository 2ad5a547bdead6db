#include "app/rewards/reward_data.hpp"

namespace od {

void RewardData::AddAmount(int count) {
    amount = RoundToInt(static_cast<double>(amount) + count);
}

ConsumableRewardData ConsumableRewardData::Read(const Data& data) {
    return {data.Or("itemType", ConsumableItemType::Gold), data.Or("amount", 0),
            data.Or("countType", CountType::Amount)};
}

ChestRewardData ChestRewardData::Read(const Data& data) {
    return ChestRewardData(data.Or("chestType", ChestType::Small), data.Or("amount", 0));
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
