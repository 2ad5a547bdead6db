#pragma once

#include "app/rewards/reward_data.hpp"
#include "features/daily_rewards/daily_reward_save_data.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

class ImageWithShadowWidget;
class MonthlyDailyRewardManager;
class ScrollRect;
class Text;
class WeeklyDailyRewardManager;

/// A day's card. Add it to a node of the card's size.
class DailyRewardInstance final : public CustomButton {
public:
    /// The last day's card is a big one.
    explicit DailyRewardInstance(bool isBig) : _isBig(isBig) {}

    /// `day` counts from 1.
    void Init(int day, ChestType chestType, DailyRewardState state);
    void OnCreate() override;

private:
    void SetBackground(DailyRewardState state);

    bool _isBig;
    Handle<Image> _bgImage;
    Handle<Node> _sunPop;
    Handle<ImageWithShadowWidget> _rewardImage;
    Handle<Text> _dayLocalization;
    Handle<Node> _claimTag;
    Handle<Node> _fadeoutImage;
    Handle<Node> _checkMark;
};

/// The view of one calendar, drawn anew after each claim.
class DailyRewardContainer : public Component {
public:
    virtual void SetRewards() = 0;
    Event<> OnClaimed;

protected:
    void SendClaimed();
};

/// The days as rows of cards, of which today's can be tapped.
class WeeklyDailyRewardContainer final : public DailyRewardContainer {
public:
    static constexpr int RowLimit = 3;

    explicit WeeklyDailyRewardContainer(WeeklyDailyRewardManager& manager);
    void SetRewards() override;
    void OnCreate() override;

private:
    Node& AddRow();
    DailyRewardInstance& AddCard(Node& row, int day, bool isLast);
    void ScrollToRow(int row, int rowCount);
    void OnTodayClicked();

    Handle<WeeklyDailyRewardManager> _manager;
    Handle<ScrollRect> _grid;
};

/// The month as a bar with a button for each milestone.
class MonthlyDailyRewardContainer final : public DailyRewardContainer {
public:
    explicit MonthlyDailyRewardContainer(MonthlyDailyRewardManager& manager);
    void SetRewards() override;
    void OnCreate() override;

private:
    CustomButton& AddMilestone(int day, bool isClaimable, bool isClaimed);

    Handle<MonthlyDailyRewardManager> _manager;
    Handle<Image> _monthlyFillBar;
    Handle<Node> _milestones;
};

/// Both calendars. Claiming today's chest closes it.
class DailyRewardPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView(WeeklyDailyRewardManager& weekly, MonthlyDailyRewardManager& monthly);
    void On_UIOpen() override;
    void Redraw();
    void FitPanel();

    Handle<Node> _panel;
    Handle<WeeklyDailyRewardContainer> _weeklyDailyRewardContainer;
    Handle<MonthlyDailyRewardContainer> _monthlyDailyRewardContainer;
};

}  // namespace od
