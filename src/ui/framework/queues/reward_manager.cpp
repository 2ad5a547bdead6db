#include "ui/framework/queues/reward_manager.hpp"

#include <algorithm>
#include <limits>

#include "app/common/app_log.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "ui/framework/queues/menu_process_queue.hpp"

namespace od {
namespace {

void Release(const std::optional<std::string>& blockId) {
    if (blockId) Send<BlockUserInput>(*blockId, false);
}

}  // namespace

void RewardManager::OnCreate() {
    Listen<EnqueueReward>([this](MenuRewardsControllerBase* controller, const DiffInfo& diff, const Action& play) {
        if (controller) Enqueue(*controller, diff, play);
    });
    Listen<EnqueueRunRewards>([this] { EnqueueRun(); });
    Listen<InstantRunRewards>([this] { StartRun({}); });
    Listen<MenuRewardAnimationCompleted>([this](MenuRewardsControllerBase* done) { OnAnimationCompleted(done); });
    Listen<AppStateChanged>([this](AppState, AppState state) {
        _inLevel = state == AppState::Gameplay;
        if (_inLevel) return Discard();
        // What was granted in the level locks the menu as any other reward does.
        for (RewardRunner& runner : _currentRewardGroup) Hold(runner);
        for (auto& [priority, group] : _rewardInstances) std::ranges::for_each(group, Hold);
    });
    if (auto* remote = sdk::MarketingSDK::RemoteConfig()) {
        Listen(remote->OnLoadingCompleted, [this] {
            _rewardPriorities = RewardPriorities::FromRemoteConfig();
            if (_state != RewardManagerState::Running) ChangeState(RewardManagerState::Idle);
        });
    }
}

int RewardManager::GetPriority(const MenuRewardsControllerBase& controller, const DiffInfo& diff) const {
    if (const auto priority = _rewardPriorities.Of(controller.Kind(), diff.diffReason)) return *priority;
    AppLog::Error("Unknown reward type");
    return std::numeric_limits<int>::max();
}

void RewardManager::Enqueue(MenuRewardsControllerBase& controller, const DiffInfo& diff, const Action& play) {
    // Remote priorities may be negative, and those play first.
    RewardRunnerGroup& group = _rewardInstances[GetPriority(controller, diff)];
    group.push_back({controller, std::nullopt, play});
    if (!_inLevel) return Hold(group.back());
    // A reward granted in a level takes its block on the way to the menu: held now, it would freeze the level. Its run
    // waits in the menu queue from now on, so that the popups queued before the menu is back do not go first.
    if (!std::exchange(_isRunQueuedFromLevel, true)) EnqueueRun();
}

void RewardManager::Hold(RewardRunner& runner) {
    if (runner.blockId || !runner.controller || !runner.controller->IsBlockingUI()) return;
    runner.blockId = runner.controller->Id();
    Send<BlockUserInput>(*runner.blockId, true);
}

void RewardManager::EnqueueRun() {
    const auto run = [this](Action done) {
        _isRunQueuedFromLevel = false;
        StartRun(std::move(done));
    };
    Send<EnqueueMenuProcess>({.priority = MenuProcessPriority::MenuRewards, .execute = run});
}

void RewardManager::StartRun(Action onComplete) {
    if (onComplete) _onComplete.push_back(std::move(onComplete));
    // A run under way takes the new groups in its turn.
    if (_state != RewardManagerState::Running) RunRewards();
}

void RewardManager::RunRewards() {
    if (_rewardInstances.empty()) return EndRun(RewardManagerState::Finished);
    const RewardRunnerGroup group = std::move(_rewardInstances.extract(_rewardInstances.begin()).mapped());
    _currentRewardGroup = group;
    ChangeState(RewardManagerState::Running);
    for (const RewardRunner& runner : group) Play(runner);
}

void RewardManager::Play(const RewardRunner& runner) {
    if (!runner.controller || !runner.play) return OnAnimationCompleted(runner.controller.Get());
    try {
        runner.play();
    } catch (const std::exception& error) {
        AppLog::Error(error.what());
        OnAnimationCompleted(runner.controller.Get());
    }
}

void RewardManager::OnAnimationCompleted(const MenuRewardsControllerBase* controller) {
    const auto runner = std::ranges::find_if(
        _currentRewardGroup, [controller](const RewardRunner& each) { return each.controller == controller; });
    if (runner == _currentRewardGroup.end()) return;
    const auto blockId = runner->blockId;
    _currentRewardGroup.erase(runner);
    Release(blockId);
    if (_currentRewardGroup.empty()) RunRewards();
}

void RewardManager::Discard() {
    // The group that plays goes too: its animations may have stopped with the menu, and would never report.
    for (const RewardRunner& runner : std::exchange(_currentRewardGroup, {})) Release(runner.blockId);
    for (const auto& [priority, group] : std::exchange(_rewardInstances, {})) {
        for (const RewardRunner& runner : group) Release(runner.blockId);
    }
    EndRun(RewardManagerState::Idle);
}

void RewardManager::EndRun(RewardManagerState state) {
    ChangeState(state);
    for (const Action& complete : std::exchange(_onComplete, {})) complete();
}

void RewardManager::ChangeState(RewardManagerState state) {
    if (state != _state) Send<RewardManagerStateChanged>(std::exchange(_state, state), state);
}

}  // namespace od
