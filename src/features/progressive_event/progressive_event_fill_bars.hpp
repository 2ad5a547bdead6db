#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "features/progressive_event/progressive_event_info.hpp"

namespace od {

namespace theme {
class ProgressBar;
}
class CanvasLayer;
class CustomButton;
class ImageWithShadowWidget;
class RewardItemWidget;
class TimerWidget;

/// What the event's bars are made of: the fruit to collect, a bar and the reward, across the node from left to right.
class ProgressiveEventBarBase : public Component {
public:
    RewardItemWidget& GetRewardItemWidget() const { return *_rewardItemWidget; }
    ImageWithShadowWidget& TargetImage() const { return *_targetImage; }
    /// Hides the picture when there is no reward.
    void UpdateReward(const std::optional<AnyRewardData>& reward);

    void OnCreate() override;

protected:
    void ShowMissionType();
    void ShowAmounts(int current, int target);

    Handle<theme::ProgressBar> _fillBar;
    Handle<Node> _target;
    Handle<Node> _reward;

private:
    Handle<ImageWithShadowWidget> _targetImage;
    Handle<RewardItemWidget> _rewardItemWidget;
};

/// The current mission's progress, in the menu and in the event's popup; while locked, what will unlock it.
class ProgressiveEventFillBar final : public ProgressiveEventBarBase {
public:
    void FetchAndUpdateAllUIElements();
    /// Fills up to the end of `completed` or, without one, to the present progress.
    void AnimateSingleFill(const std::optional<ProgressiveEventMission>& completed, Action onComplete);
    /// One full fill for each mission, and then the rest unless the event is over.
    void AnimateMultipleFill(const std::vector<ProgressiveEventMission>& completed, Action onComplete);
    void HideReward();
    void ShowReward();
    void ResetBarFill();

    void OnCreate() override;

private:
    struct Reading {
        int amount = 0;
        float fill = 0;
    };

    void UpdateLockLook();
    /// From one reading to another, towards `target`; `reward` is shown from its start.
    Tween FillStep(Reading from, Reading to, int target, std::optional<AnyRewardData> reward);
    void Show(Reading reading, int target);

    Handle<Node> _locked;
    Reading _shown;
    Tween _fill;
};

/// The menu's event bar with its countdown, as a button to the event's popup. It fills its node.
class ProgressiveEventFillBarController final : public Component {
public:
    ProgressiveEventFillBar& FillBar() const { return *_fillBar; }
    void OnCreate() override;

private:
    void UpdateLockStatus();
    void ResetCountdown();

    Handle<CanvasLayer> _canvas;
    Handle<ProgressiveEventFillBar> _fillBar;
    Handle<TimerWidget> _eventTimer;
    Handle<CustomButton> _customButton;
};

/// The small bar of the banners that slide over a level.
class ProgressiveEventInGameFillBar final : public ProgressiveEventBarBase {
public:
    /// Begins empty.
    void SetNotificationParameters(int target, const std::optional<AnyRewardData>& reward);
    /// The label follows a fraction beyond 1; the bar does not.
    void ChangeFillAmount(float fraction);
    /// In world space.
    Vec2 RewardPosition() const;

private:
    int _targetAmount = 0;
};

}  // namespace od
