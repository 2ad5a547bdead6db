#include "features/daily_rewards/daily_reward_manager_base.hpp"

#include <utility>

#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/time_manager_helper.hpp"

namespace od {

void DailyRewardManagerBase::OnCreate() {
    Listen<AppStateChanged>([this](AppState, AppState state) {
        if (state == AppState::Menu) Refresh();
    });
    Listen<Midnight>([this] {
        if (_remoteLoaded) Refresh();
    });
}

void DailyRewardManagerBase::OnRemoteConfigLoaded() {
    _remoteLoaded = true;
    HandleRemoteLoad();
    Refresh();
}

void DailyRewardManagerBase::Initialize() {
    Send<AddUnlockable>(this);
}

void DailyRewardManagerBase::Unlock() {
    _unlocked.Edit() = true;
    Reset();
    Send<LockChanged>(this);
}

void DailyRewardManagerBase::Lock() {
    _unlocked.Edit() = false;
    Send<LockChanged>(this);
}

int DailyRewardManagerBase::DaysFrom(DateTime startDate) {
    return TimeManagerHelper::DayDifference(startDate, TimeManagerHelper::Today());
}

DiffInfo DailyRewardManagerBase::ClaimReason(std::string calendar, int day) {
    return {DiffReason::daily_reward, DiffReasonAction::daily_reward_claimed, std::move(calendar), day};
}

}  // namespace od
