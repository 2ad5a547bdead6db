#pragma once

#include <vector>

#include "features/progressive_event/progressive_event_info.hpp"
#include "ui/framework/queues/menu_rewards_controller_base.hpp"

namespace od {

class ProgressiveEventFillBar;
class ProgressiveEventRewardAnimator;
class ProgressiveEventTargetAnimator;

/// Builds the menu's event bar on its node, and shows there what a level added: the fruit flies in, the bar fills, and
/// the rewards come out. It only shows them; the manager has granted them before.
class ProgressiveEventUIController final : public Component {
public:
    using Missions = std::vector<ProgressiveEventMission>;

    /// `missions` are those that the addition completed.
    void Animate(ProgressiveEventMissionType missionType, int amount, Missions missions, Action animationCompleted);
    void PlayRewardAnimations(const Missions& missions, Action animationCompleted);
    void PlayRewardFromTargetAnimation(bool continueWithCenter, Action onComplete);
    void PlayRewardFromCenterAnimation(Action onComplete);
    /// Goes on after a popup has shown the earned reward.
    void AnimationAfterPopup(Action onComplete) { PlayRewardFromCenterAnimation(std::move(onComplete)); }
    /// Shows the outcome at once.
    void SetFinalState();

    /// Also adds its `ProgressiveEventAnimationController`.
    void OnCreate() override;

private:
    void ShowSingleReward(const ProgressiveEventMission& mission, const Action& done);
    void ShowSeveralRewards(const Missions& missions, const Action& done);
    void RefillBar(const Action& done);
    void OpenChest(ChestType chest, const Action& onClaimed);

    Handle<ProgressiveEventFillBar> _bar;
    Handle<ProgressiveEventTargetAnimator> _targetAnimator;
    Handle<ProgressiveEventRewardAnimator> _rewardAnimator;
    Subscription _chestClaimed;
};

/// Gives the event's animation its turn among the menu's rewards.
class ProgressiveEventAnimationController final : public MenuRewardsControllerBase {
public:
    explicit ProgressiveEventAnimationController(ProgressiveEventUIController& controller) : _controller(controller) {}

    MenuRewardKind Kind() const override { return MenuRewardKind::ProgressiveEvent; }
    bool IsBlockingUI() const override { return true; }
    void OnCreate() override;

private:
    void Animate(const MenuData& data) override;
    void InstantAnimate(const MenuData& data) override;
    void AnimationCompleted() override;

    Handle<ProgressiveEventUIController> _controller;
};

}  // namespace od
