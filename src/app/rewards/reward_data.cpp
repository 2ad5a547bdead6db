#include "app/rewards/reward_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/data.hpp"

namespace od {
namespace {

Json CommonJson(const RewardData& reward) {
    return {{"rewardType", reward.rewardType}, {"amount", reward.amount}, {"countType", reward.countType}};
}

}  // namespace

void RewardData::AddAmount(int count) {
    amount = RoundToInt(static_cast<double>(amount) + count);
}

ConsumableRewardData ConsumableRewardData::Read(const Data& data) {
    return {data.Or("itemType", ConsumableItemType::Gold), data.Or("amount", 0),
            data.Or("countType", CountType::Amount)};
}

Json ConsumableRewardData::ToJson() const {
    Json json = CommonJson(*this);
    json["itemType"] = itemType;
    return json;
}

ChestRewardData ChestRewardData::Read(const Data& data) {
    return ChestRewardData(data.Or("chestType", ChestType::Small), data.Or("amount", 0));
}

Json ChestRewardData::ToJson() const {
    Json json = CommonJson(*this);
    json["chestType"] = chestType;
    return json;
}

AnyRewardData AnyRewardData::Read(const Data& data) {
    if (data.Or("rewardType", RewardType::Consumable) == RewardType::Chest) return ChestRewardData::Read(data);
    return ConsumableRewardData::Read(data);
}

Json AnyRewardData::ToJson() const {
    return std::visit([](const auto& reward) { return reward.ToJson(); }, _reward);
}

const RewardData* AnyRewardData::operator->() const {
    return std::visit([](const RewardData& reward) { return &reward; }, _reward);
}

}  // namespace od
