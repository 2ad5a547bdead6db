#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "features/progressive_event/progressive_event_info.hpp"

namespace od {

class CustomButton;
class ParticleSystem;
class ProgressiveEventFillBar;
class ProgressiveItemWidget;
class RewardItemWidget;

/// Moves one item between the middle of the window and the menu's event bar, in front of the darkened menu. A new
/// animation ends the one before without completing it.
class ProgressiveEventFlight : public Component {
public:
    explicit ProgressiveEventFlight(ProgressiveEventFillBar& bar);

    /// An override calls this first.
    void OnCreate() override;

protected:
    /// Shows the item, at its full size in the middle or else as large as and over `place`.
    void Begin(const Node* place = nullptr);
    /// To `place` in the bar or, without one, to the middle.
    Tween Fly(const Node* place);

    Handle<ProgressiveEventFillBar> _bar;
    /// Lies in the middle of the window.
    Handle<Node> _center;
    Handle<Node> _itemContainer;
    Handle<ParticleSystem> _showUpParticle;
    Tween _sequence;

private:
    float ScaleAt(const Node* place) const;
};

/// Shows what a level collected, and flies it into the bar.
class ProgressiveEventTargetAnimator final : public ProgressiveEventFlight {
public:
    using ProgressiveEventFlight::ProgressiveEventFlight;

    void Animate(ProgressiveEventMissionType missionType, int amount, Action onComplete);
    void OnCreate() override;

private:
    Handle<ProgressiveItemWidget> _itemWidget;
};

/// Brings an earned reward out of the bar for the player to collect, and the next one into it.
class ProgressiveEventRewardAnimator final : public ProgressiveEventFlight {
public:
    using ProgressiveEventFlight::ProgressiveEventFlight;

    /// Waits for "collectButton"; with `continueWithCenter` it then goes on as `AnimateFromCenter`.
    void AnimateFromTarget(std::optional<AnyRewardData> nextReward, bool continueWithCenter, Action onComplete);
    void AnimateFromCenter(std::optional<AnyRewardData> nextReward, Action onComplete);
    void OnCreate() override;

private:
    void Collect();
    void FlyFromCenter();
    void Finish();

    Handle<RewardItemWidget> _itemWidget;
    Handle<Node> _idleGlow;
    Handle<CustomButton> _collectButton;
    std::optional<AnyRewardData> _nextRewardData;
    bool _continueWithCenter = false;
    std::vector<Action> _onComplete;
};

}  // namespace od
