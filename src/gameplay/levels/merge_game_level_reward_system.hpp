#pragma once

#include <vector>

#include "gameplay/orchardrop_remote_config.hpp"

namespace od {

/// The gold that a finished level earns, by the highest piece it reached.
class MergeGameLevelRewardSystem {
public:
    int GetReward(int maxIndexOfLevel) const;
    /// Writes it into the run's result.
    void GiveReward(int maxIndexOfLevel) const;

private:
    std::vector<int> _rewards = OrchardropRemoteConfig::GoldEarningsPerLevel;
};

}  // namespace od
