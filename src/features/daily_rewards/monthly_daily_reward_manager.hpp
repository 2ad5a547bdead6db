#pragma once

#include <map>
#include <vector>

#include "app/rewards/reward_data.hpp"
#include "features/daily_rewards/daily_reward_manager_base.hpp"
#include "features/daily_rewards/daily_reward_save_data.hpp"

namespace od {

/// A milestone.
struct MonthlyDailyRewardList {
    int day = 0;
    /// Never granted: every milestone gives one large chest.
    std::vector<ConsumableRewardData> list;

    static MonthlyDailyRewardList Read(const Data& data) { return FromJson<MonthlyDailyRewardList>(data); }
    OD_JSON_FIELDS(day, list);
};

/// Thirty days with milestones, each of which can be claimed from when its day has passed until the calendar ends.
class MonthlyDailyRewardManager final : public DailyRewardManagerBase {
public:
    static constexpr int kDayCount = 30;

    MonthlyDailyRewardManager();

    const std::vector<MonthlyDailyRewardList>& GetMonthlyDailyRewards() const { return _rewardDataList; }
    /// Null for a day that is no milestone.
    const MonthlyDailyRewardList* GetMonthlyNthDaysRewards(int day) const;
    /// The states of the milestones that have passed, by their day.
    std::map<int, DailyRewardState> GetCurrentMonthlyDailyRewards() const;
    /// None for a day that was no milestone when the calendar began.
    DailyRewardState GetMonthlyNthDaysRewardState(int day) const;
    void SetMonthlyNthDaysRewardState(int day, DailyRewardState state);
    bool GetMonthlyIsClaimable(int day) const { return day < CurrentRewardDay() && IsUnclaimed(day); }
    /// Gives the milestone's chest, once.
    void ClaimReward(int day);

    int CurrentRewardDay() const override;
    bool Overdue() const override;
    /// Locks the calendar instead, once it is switched off.
    void Reset() override;
    void Refresh() override;
    bool Available() const override;
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;

    void OnCreate() override;

private:
    void HandleRemoteLoad() override;
    bool IsUnclaimed(int day) const;
    void SaveStates() const;

    std::vector<MonthlyDailyRewardList> _rewardDataList;
    std::vector<IndexedDailyRewardState> _rewardStates;
};

}  // namespace od
