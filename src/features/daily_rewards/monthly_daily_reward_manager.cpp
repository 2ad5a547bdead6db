/*
 * Runs the thirty-day calendar, in which passed milestones can be exchanged for a large chest. The
 * milestones come from a default file or a remote list, while their states live in a second list
 * that is stored as JSON and loaded in OnCreate. Refresh starts the calendar anew when it is over
 * and then sets the states from today's number. The state list is rebuilt only in Reset, so after
 * a remote change the two lists can name different days until the next start.
 */
#include "features/daily_rewards/monthly_daily_reward_manager.hpp"

#include <algorithm>
#include <utility>

#include "app/common/nullable_json_parser.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/time_manager_helper.hpp"
#include "features/daily_rewards/daily_reward_remote_configs.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

using Save = MonthlyDailyRewardSaveData;
using Remote = MonthlyDailyRewardRemoteConfig;
using Milestones = std::vector<MonthlyDailyRewardList>;
using States = std::vector<IndexedDailyRewardState>;

}  // namespace

MonthlyDailyRewardManager::MonthlyDailyRewardManager()
    : DailyRewardManagerBase(Save::unlocked),
      _rewardDataList(Data::Load("daily_rewards/MonthlyDailyRewardDefault").As<Milestones>()) {}

// Where the stored text gives no list, the states start empty and every day reads as None until
// Reset fills them.
void MonthlyDailyRewardManager::OnCreate() {
    DailyRewardManagerBase::OnCreate();
    _rewardStates = NullableJsonParser<States>::Parse(*Save::rewardStatesJson, "rewardStatesJson").value_or(States());
}

bool MonthlyDailyRewardManager::Available() const {
    return Remote::MonthlyDailyRewardAvailable;
}

std::optional<UnlockConditionsToBeOrd> MonthlyDailyRewardManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(Remote::MonthlyDailyRewardUnlockConditionsJson);
}

// Without a parsed list the present one stays. Saved states are not touched, so a running calendar
// keeps the milestones it began with.
void MonthlyDailyRewardManager::HandleRemoteLoad() {
    auto remote =
        NullableJsonParser<Milestones>::Parse(Remote::MonthlyDailyRewardDataJson, "MonthlyDailyRewardDataJson");
    if (remote) _rewardDataList = std::move(*remote);
}

// Counts from 0 on the start date, so the thirtieth day is 29 and 30 would wrap to 0.
int MonthlyDailyRewardManager::CurrentRewardDay() const {
    return DaysFrom(Save::dailyStartDate) % kDayCount;
}

bool MonthlyDailyRewardManager::Overdue() const {
    return DaysFrom(Save::dailyStartDate) >= kDayCount;
}

void MonthlyDailyRewardManager::Reset() {
    if (!Available()) return Lock();
    _rewardStates.clear();
    // Everything starts as Future; Refresh marks today's milestone as Current after a reset.
    for (const auto& milestone : _rewardDataList) _rewardStates.push_back({milestone.day, DailyRewardState::Future});
    SaveStates();
    Save::dailyStartDate = TimeManagerHelper::Today();
}

void MonthlyDailyRewardManager::Refresh() {
    if (Locked()) return;
    if (Overdue()) Reset();
    const int today = CurrentRewardDay();
    // The binding refers to the list's own entries, so assigning `state` changes them. On day 8,
    // milestone 8 becomes Current and 14 Future, while an unclaimed 7 keeps its old state;
    // GetMonthlyIsClaimable finds it by its day instead.
    for (auto& [day, state] : _rewardStates) {
        // What was claimed stays so, also when the clock is set back to before its day.
        if (state == DailyRewardState::Claimed || day < today) continue;
        state = day == today ? DailyRewardState::Current : DailyRewardState::Future;
    }
    SaveStates();
}

// A second call for the same day ends at the first line, because the first call has saved the
// state as Claimed.
void MonthlyDailyRewardManager::ClaimReward(int day) {
    if (!IsUnclaimed(day)) return;
    Send<GenerateGenericChest>(ChestType::Large, ClaimReason("monthly", day));
    Send<ChestToBeOpened>(ChestType::Large);
    SetMonthlyNthDaysRewardState(day, DailyRewardState::Claimed);
    Save::lastClaimDate = sdk::TimeManager::GetSystemTime();
}

// Does not compare the day with today; GetMonthlyIsClaimable adds that.
bool MonthlyDailyRewardManager::IsUnclaimed(int day) const {
    const DailyRewardState state = GetMonthlyNthDaysRewardState(day);
    return day > 0 && state != DailyRewardState::None && state != DailyRewardState::Claimed;
}

// The pointer leads into the milestone list and is invalid once a remote list replaces it.
const MonthlyDailyRewardList* MonthlyDailyRewardManager::GetMonthlyNthDaysRewards(int day) const {
    const auto found = std::ranges::find(_rewardDataList, day, &MonthlyDailyRewardList::day);
    return found == _rewardDataList.end() ? nullptr : &*found;
}

// Days come from the present list but states from the saved one, so a milestone added since the
// start appears with None.
std::map<int, DailyRewardState> MonthlyDailyRewardManager::GetCurrentMonthlyDailyRewards() const {
    std::map<int, DailyRewardState> passed;
    for (const auto& milestone : _rewardDataList) {
        if (milestone.day < CurrentRewardDay()) passed[milestone.day] = GetMonthlyNthDaysRewardState(milestone.day);
    }
    return passed;
}

DailyRewardState MonthlyDailyRewardManager::GetMonthlyNthDaysRewardState(int day) const {
    const auto found = std::ranges::find(_rewardStates, day, &IndexedDailyRewardState::index);
    return found == _rewardStates.end() ? DailyRewardState::None : found->state;
}

// A day without a saved state is ignored and nothing is written.
void MonthlyDailyRewardManager::SetMonthlyNthDaysRewardState(int day, DailyRewardState state) {
    const auto found = std::ranges::find(_rewardStates, day, &IndexedDailyRewardState::index);
    if (found == _rewardStates.end()) return;
    found->state = state;
    SaveStates();
}

void MonthlyDailyRewardManager::SaveStates() const {
    Save::rewardStatesJson = ToJson(_rewardStates);
}

}  // namespace od
