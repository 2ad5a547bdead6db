/*
 * Runs the row of daily chests, in which today's place follows from the start date and the saved
 * states tell what has been claimed. Refresh and ClaimReward first ask Overdue and call Reset if
 * the run is over or broken, so the code after that can rely on a state for today. Changes are
 * announced with DailyRewardRefreshed. The list of days must never be empty, because the day
 * number is taken modulo its length.
 */
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"

#include <utility>

#include "app/signals/feature_signals.hpp"
#include "app/time_manager_helper.hpp"
#include "features/daily_rewards/daily_reward_remote_configs.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

using Save = WeeklyDailyRewardSaveData;
using Remote = WeeklyDailyRewardRemoteConfig;

// Fails on an empty file, which would otherwise lead to a division by zero in CurrentRewardDay.
std::vector<ChestData> DefaultDays() {
    const Data file = Data::Load("daily_rewards/WeeklyDailyRewardDefault");
    auto days = file.As<std::vector<ChestData>>();
    if (days.empty()) file.Fail("needs at least one day");
    return days;
}

}  // namespace

WeeklyDailyRewardManager::WeeklyDailyRewardManager()
    : DailyRewardManagerBase(Save::unlocked), _rewardDataList(DefaultDays()) {}

bool WeeklyDailyRewardManager::Available() const {
    return Remote::WeeklyDailyRewardAvailable;
}

std::optional<UnlockConditionsToBeOrd> WeeklyDailyRewardManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(Remote::WeeklyDailyRewardUnlockConditionsJson);
}

// Keeps the present list if the remote one is missing, unreadable or empty. A calendar that is
// switched off is locked here at once, whereas the monthly one runs on until its Reset.
void WeeklyDailyRewardManager::HandleRemoteLoad() {
    auto days = NullableJsonParser<std::vector<ChestData>>::Parse(Remote::WeeklyDailyRewardDataJson,
                                                                  "WeeklyDailyRewardDataJson");
    if (days && days->empty()) {
        Log::Warning("Ignoring WeeklyDailyRewardDataJson: it has no days");
    } else if (days) {
        _rewardDataList = std::move(*days);
    }
    if (!Available()) Lock();
}

// Counts from 0: in a list of 7 days the start date gives 0 and the seventh day 6.
int WeeklyDailyRewardManager::CurrentRewardDay() const {
    return DaysFrom(Save::dailyStartDate) % DayCount();
}

// Also true before the first start, since an empty state list is shorter than any list of days;
// this is how Refresh begins the calendar.
bool WeeklyDailyRewardManager::Overdue() const {
    // A remote list may have grown since the calendar began.
    if (Save::rewardStates->size() < _rewardDataList.size()) return true;
    const int days = DaysFrom(Save::dailyStartDate);
    // With 7 days, day 7 is past the end. On day 3 the state at index 2 must be Claimed, or the
    // run is broken; on day 0 there is no day before to check.
    return days >= DayCount() || (days > 0 && GetStateOfReward(days - 1) != DailyRewardState::Claimed);
}

// The order matters: SetTodaysState needs the new start date to arrive at day 0 and the new states
// to have an entry there.
void WeeklyDailyRewardManager::Reset() {
    Save::rewardStates = std::vector(_rewardDataList.size(), DailyRewardState::Future);
    Save::dailyStartDate = TimeManagerHelper::Today();
    SetTodaysState(DailyRewardState::Current);
    Send<DailyRewardRefreshed>();
}

void WeeklyDailyRewardManager::Refresh() {
    if (Locked()) return;
    if (Overdue()) Reset();
    // Only Future is raised to Current, so a day already claimed stays Claimed however often this
    // runs.
    if (GetStateOfReward(CurrentRewardDay()) == DailyRewardState::Future) SetTodaysState(DailyRewardState::Current);
    Send<DailyRewardRefreshed>();
}

void WeeklyDailyRewardManager::ClaimReward(int day) {
    if (Locked()) return;
    // The date may have changed unannounced while the calendar was on show.
    if (Overdue()) Reset();
    if (CurrentDaysRewardClaimed()) return;

    // Read after the possible reset, so the chest belongs to the day that counts now, which may be
    // the first again.
    const ChestData& chest = CurrentChestData();
    Send<GeneratePredefinedChest>({chest, ClaimReason("weekly", day)});
    Send<ChestToBeOpened>(chest.chestType);
    // Set before the two signals below, so that their listeners already read today as Claimed.
    SetTodaysState(DailyRewardState::Claimed);
    Save::lastClaimDate = sdk::TimeManager::GetSystemTime();
    Send<WeeklyDailyRewardClaimed>();
    Send<DailyRewardRefreshed>();
}

const ChestData& WeeklyDailyRewardManager::CurrentChestData() const {
    return _rewardDataList[static_cast<std::size_t>(CurrentRewardDay())];
}

std::vector<ChestType> WeeklyDailyRewardManager::GetRewardChestTypes() const {
    std::vector<ChestType> types;
    for (const ChestData& day : _rewardDataList) types.push_back(day.chestType);
    return types;
}

DailyRewardState WeeklyDailyRewardManager::GetStateOfReward(int index) const {
    const auto& states = *Save::rewardStates;
    return index >= 0 && index < std::ssize(states) ? states[static_cast<std::size_t>(index)] : DailyRewardState::None;
}

// `at` throws if today has no entry. Overdue treats a state list shorter than the days as over, so
// checking it first prevents that.
void WeeklyDailyRewardManager::SetTodaysState(DailyRewardState state) {
    Save::rewardStates.Edit().at(static_cast<std::size_t>(CurrentRewardDay())) = state;
}

DateTime WeeklyDailyRewardManager::GetRenewDate() const {
    return TimeManagerHelper::Today().AddDays(1);
}

}  // namespace od
