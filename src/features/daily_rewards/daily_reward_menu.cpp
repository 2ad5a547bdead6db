#include "features/daily_rewards/daily_reward_menu.hpp"

#include "app/app_manager.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/time_manager_helper.hpp"
#include "features/daily_rewards/daily_reward_remote_configs.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"

namespace od {
namespace {

WeeklyDailyRewardManager& Weekly() {
    return AppManager::Instance()->Get<WeeklyDailyRewardManager>();
}

}  // namespace

void DailyRewardFloatingButton::OnCreate() {
    CustomFloatingButton::OnCreate();
    Listen<DailyRewardRefreshed>([this] { UpdateFloatingButton(); });
}

IUnlockable* DailyRewardFloatingButton::Manager() const {
    return &Weekly();
}

void DailyRewardFloatingButton::UpdateFloatingButton() {
    CustomFloatingButton::UpdateFloatingButton();
    if (Weekly().CurrentDaysRewardClaimed()) {
        UseCountdownFooter(Weekly().GetRenewDate());
    } else {
        UseClaimFooter();
    }
}

void DailyRewardFloatingButton::UpdateNotifierVisibility() {
    SetMarker(!Weekly().CurrentDaysRewardClaimed());
}

bool DailyRewardPopupEnforcer::CanEnforcePopup() const {
    const int dueSession = TimeManagerHelper::IsFirstDay() ? 1 : 0;
    return WeeklyDailyRewardRemoteConfig::IsDailyGiftFirstSessionPopup &&
           TimeManagerHelper::NthSessionOfTheDay() == dueSession && !Weekly().Locked() &&
           !Weekly().CurrentDaysRewardClaimed();
}

}  // namespace od
