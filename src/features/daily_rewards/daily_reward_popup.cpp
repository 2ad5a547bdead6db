#include "features/daily_rewards/daily_reward_popup.hpp"

#include "app/app_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "features/daily_rewards/monthly_daily_reward_manager.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"

namespace od {

void DailyRewardContainer::SendClaimed() {
    SetRewards();
    OnClaimed.Raise();
}

WeeklyDailyRewardContainer::WeeklyDailyRewardContainer(WeeklyDailyRewardManager& manager) : _manager(manager) {}

void WeeklyDailyRewardContainer::SetRewards() {
    GetNode().SetActive(!_manager->Locked());
    if (_manager->Locked()) return;
    _grid->Content().DestroyChildren();

    const std::vector<ChestType> chests = _manager->GetRewardChestTypes();
    const int dayCount = static_cast<int>(chests.size());
    const int today = _manager->CurrentRewardDay();
    Node* row = nullptr;
    for (int i = 0; i < dayCount; ++i) {
        if (i % RowLimit == 0) row = &AddRow();
        DailyRewardInstance& card = AddCard(*row, i + 1, i + 1 == dayCount);
        card.Init(i + 1, chests[static_cast<std::size_t>(i)], _manager->GetStateOfReward(i));
        card.SetInteractable(i == today && !_manager->CurrentDaysRewardClaimed());
        if (i == today) card.Listen(card.OnClick, [this] { OnTodayClicked(); });
    }
    ScrollToRow(today / RowLimit, _grid->Content().ChildCount());
}

void WeeklyDailyRewardContainer::OnTodayClicked() {
    _manager->Refresh();
    _manager->ClaimReward(_manager->CurrentRewardDay() + 1);
    SendClaimed();
}

MonthlyDailyRewardContainer::MonthlyDailyRewardContainer(MonthlyDailyRewardManager& manager) : _manager(manager) {}

void MonthlyDailyRewardContainer::SetRewards() {
    constexpr int kDayCount = MonthlyDailyRewardManager::kDayCount;
    GetNode().SetActive(!_manager->Locked() && _manager->Available());
    if (_manager->Locked()) return;
    _milestones->DestroyChildren();

    _monthlyFillBar->SetFillAmount(static_cast<float>(_manager->CurrentRewardDay() + 1) / kDayCount);
    for (const MonthlyDailyRewardList& milestone : _manager->GetMonthlyDailyRewards()) {
        const int day = milestone.day;
        if (day < 1 || day > kDayCount) continue;
        const bool isClaimable = _manager->GetMonthlyIsClaimable(day);
        const bool isClaimed = _manager->GetMonthlyNthDaysRewardState(day) == DailyRewardState::Claimed;
        CustomButton& button = AddMilestone(day, isClaimable, isClaimed);
        button.SetInteractable(isClaimable);
        button.Listen(button.OnClick, [this, day] {
            _manager->ClaimReward(day);
            SendClaimed();
        });
    }
}

void DailyRewardPopup::OnCreate() {
    const AppManager& app = *AppManager::Instance();
    BuildView(app.Get<WeeklyDailyRewardManager>(), app.Get<MonthlyDailyRewardManager>());
    Listen(_weeklyDailyRewardContainer->OnClaimed, [this] { UI_Close(); });
}

void DailyRewardPopup::On_UIOpen() {
    Redraw();
    WhileOpen().Listen<Midnight>([this] { Redraw(); });
}

void DailyRewardPopup::Redraw() {
    for (auto* calendar : AppManager::Instance()->GetNode().GetAllInChildren<DailyRewardManagerBase>()) {
        calendar->Refresh();
    }
    _weeklyDailyRewardContainer->SetRewards();
    _monthlyDailyRewardContainer->SetRewards();
    FitPanel();
}

}  // namespace od
