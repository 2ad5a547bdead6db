#pragma once

#include <memory>

#include "engine/tween/tween.hpp"
#include "ui/screens/hud/in_game_notification.hpp"
#include "ui/screens/rewards/in_game_reward_animator.hpp"

namespace od {

class ProgressiveEventInGameFillBar;

/// A card with a caption and the event's bar, which slides in from the left over the level's score.
class ProgressiveEventBanner : public InGameNotification {
public:
    void OnCreate() override;

protected:
    /// `caption` is a term.
    ProgressiveEventBanner(InGameNotificationId id, const char* caption) : _id(id), _caption(caption) {}

    Tween SlideIn();
    Tween SlideOut();
    /// Ends `_sequence` where it is and takes the card out of sight.
    void PutAway();

    Handle<ProgressiveEventInGameFillBar> _fillBar;
    Tween _sequence;
    /// What cuts it short while it plays.
    Subscription _interruption;

private:
    InGameNotificationId _id;
    const char* _caption;
    Handle<Node> _slider;
};

/// A mission was completed: the bar fills, and the reward flies to where it is kept.
class ProgressiveEventInGameNotification final : public ProgressiveEventBanner {
public:
    ProgressiveEventInGameNotification()
        : ProgressiveEventBanner(InGameNotificationId::ProgressiveEvent, "ProgressiveEvent/MissionComplete") {}

    void PrepareNotification(const INotificationData& data) override;
    void PlayNotification(bool instant) override;
    void HaltNotification() override;

private:
    void PlayReward();
    void CompleteIfDone();

    /// Null for a reward that has nowhere to fly, such as a chest.
    std::unique_ptr<InGameRewardAnimator> _inGameRewardAnimator;
    Subscription _rewardLanded;
    bool _animCompleted = false;
    bool _rewardAnimCompleted = false;
};

/// The event has opened: shows its first mission.
class ProgressiveEventUnlockedNotification final : public ProgressiveEventBanner {
public:
    ProgressiveEventUnlockedNotification()
        : ProgressiveEventBanner(InGameNotificationId::ProgressiveEventUnlocked, "ProgressiveEvent/FirstMission") {}

    void PrepareNotification(const INotificationData& data) override;
    void PlayNotification(bool instant) override;
    void HaltNotification() override;
};

}  // namespace od
