#pragma once

#include <vector>

#include "features/chests/chest_data.hpp"
#include "features/daily_rewards/daily_reward_manager_base.hpp"
#include "features/daily_rewards/daily_reward_save_data.hpp"

namespace od {

/// A row of days, each with a chest of fixed contents. It starts again after its last day and after a missed one.
class WeeklyDailyRewardManager final : public DailyRewardManagerBase {
public:
    WeeklyDailyRewardManager();

    const ChestData& CurrentChestData() const;
    bool CurrentDaysRewardClaimed() const { return GetStateOfReward(CurrentRewardDay()) == DailyRewardState::Claimed; }
    std::vector<ChestType> GetRewardChestTypes() const;
    /// `index` counts from 0. None for a day without a saved state.
    DailyRewardState GetStateOfReward(int index) const;
    /// The coming local midnight.
    DateTime GetRenewDate() const;
    /// Gives today's chest, once. `day` counts from 1 and only goes into the grant's reason.
    void ClaimReward(int day);

    int CurrentRewardDay() const override;
    bool Overdue() const override;
    void Reset() override;
    void Refresh() override;
    bool Available() const override;
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;

private:
    void HandleRemoteLoad() override;
    int DayCount() const { return static_cast<int>(_rewardDataList.size()); }
    void SetTodaysState(DailyRewardState state);

    /// Never empty.
    std::vector<ChestData> _rewardDataList;
};

}  // namespace od
