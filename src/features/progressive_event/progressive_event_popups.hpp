#pragma once

#include <vector>

#include "features/progressive_event/progressive_event_info.hpp"
#include "features/progressive_event/progressive_event_start_popup_properties.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

class Image;
class ProgressiveEventFillBar;
class RewardItemWidget;
class ScrollRect;
class Text;
class TimerWidget;

/// One rung of the ladder: its number, its reward, and whether that has been earned. It sizes its node.
class ProgressiveEventRewardInstance final : public Component {
public:
    static constexpr Vec2 kSize{700, 136};

    void Show(const ProgressiveEventRewards& entry);
    void OnCreate() override;

private:
    Handle<Image> _indexBg;
    Handle<Image> _rewardBg;
    Handle<Text> _indexText;
    Handle<RewardItemWidget> _rewardItemWidget;
    Handle<Node> _checkIcon;
    Handle<Node> _lockIcon;
};

/// The running event: its time, its current mission, and its ladder of rewards from the bottom up.
class ProgressiveEventChallengePopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    static constexpr float kRowSpacing = 22;
    static constexpr float kListPadding = 20;

    void BuildView();
    void On_UIOpen() override;
    void ShowEvent();
    void SetRewards();
    void MoveCurrentRewardToCenter();

    Handle<Text> _title;
    Handle<Text> _description;
    Handle<Image> _eventImage;
    std::vector<Handle<Image>> _fruitImages;
    Handle<TimerWidget> _timer;
    Handle<ProgressiveEventFillBar> _eventFillBar;
    Handle<ScrollRect> _scrollRect;
    Handle<Node> _horizontalSeparator;
    std::vector<Handle<ProgressiveEventRewardInstance>> _rows;
    /// Never the top row.
    Handle<ProgressiveEventRewardInstance> _lastClaimedReward;
};

/// Announces the event and its grand prize.
class ProgressiveEventStartPopup final : public PopupBase<ProgressiveEventStartPopupProperties> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;

    Handle<Text> _titleTerm;
    Handle<Text> _description;
    Handle<TimerWidget> _timerWidget;
    std::vector<Handle<Image>> _fruitImages;
    Handle<Image> _prizeImage;
    Handle<Text> _amountText;
    Handle<CustomButton> _startButton;
};

}  // namespace od
