/*
 * Looks up a level's gold by tier and sends it as the run's gold amount.
 */
#include "gameplay/levels/merge_game_level_reward_system.hpp"

#include <algorithm>
#include <array>

#include "gameplay/gameplay_signals.hpp"

namespace od {

int MergeGameLevelRewardSystem::GetReward(int maxIndexOfLevel) const {
    constexpr std::array kHigherTierStarts{7, 10};
    if (_rewards.empty()) return 0;
    // Counts the starts already reached: index 6 gives tier 0, 7 gives 1, 10 gives 2. A shorter
    // reward list pays its last entry.
    const auto tier = std::ranges::upper_bound(kHigherTierStarts, maxIndexOfLevel) - kHigherTierStarts.begin();
    return _rewards[std::min(tier, std::ssize(_rewards) - 1)];
}

void MergeGameLevelRewardSystem::GiveReward(int maxIndexOfLevel) const {
    Send<AddAmountToGameplayData>(GameplayDataType::Gold, GetReward(maxIndexOfLevel));
}

}  // namespace od
