#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/signals/ui_signals.hpp"
#include "ui/framework/queues/reward_priorities.hpp"

namespace od {

/// Collects the reward animations that the controllers announce and, when asked to run, plays them group by group.
/// Entering a level discards them.
class RewardManager final : public Component {
public:
    RewardManagerState State() const { return _state; }
    void OnCreate() override;

private:
    struct RewardRunner {
        Handle<MenuRewardsControllerBase> controller;
        /// The input block that it holds.
        std::optional<std::string> blockId;
        Action play;
    };
    /// Those of one priority, in order of arrival.
    using RewardRunnerGroup = std::vector<RewardRunner>;

    int GetPriority(const MenuRewardsControllerBase& controller, const DiffInfo& diff) const;
    void Enqueue(MenuRewardsControllerBase& controller, const DiffInfo& diff, const Action& play);
    /// Takes the runner's input block, if its controller blocks and it holds none yet.
    static void Hold(RewardRunner& runner);
    /// As a menu process, so that it waits for the menu and for the popups before it.
    void EnqueueRun();
    void StartRun(Action onComplete);
    void RunRewards();
    void Play(const RewardRunner& runner);
    void OnAnimationCompleted(const MenuRewardsControllerBase* controller);
    void Discard();
    void EndRun(RewardManagerState state);
    void ChangeState(RewardManagerState state);

    RewardPriorities _rewardPriorities = RewardPriorities::FromRemoteConfig();
    std::map<int, RewardRunnerGroup> _rewardInstances;
    /// The runners that are still playing.
    RewardRunnerGroup _currentRewardGroup;
    /// The menu processes that wait for the run's end.
    std::vector<Action> _onComplete;
    RewardManagerState _state = RewardManagerState::None;
    bool _inLevel = false;
    /// A run waits in the menu queue for the rewards granted in a level.
    bool _isRunQueuedFromLevel = false;
};

}  // namespace od
