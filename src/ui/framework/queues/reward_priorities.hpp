#pragma once

#include <optional>
#include <string>

#include "app/items/diff_info.hpp"
#include "sdk/core/remote_config/remote_key.hpp"
#include "ui/framework/queues/menu_rewards_controller_base.hpp"

namespace od {

class Data;

inline constexpr const char* kDefaultRewardPriorities =
    R"({"LevelEndLevelProgress":0, "LevelEndStarProgress":0, "LevelEndTournamentRank":0, "LevelEndGold":4, )"
    R"("LevelEndHealth":5, "LevelEndSkipItTicket":5, "LevelEndPiggyBank":0, "ProgressiveEventFillBar":6, )"
    R"("ProgressiveEventGold":7, "ProgressiveEventHealth":8, "OtherSourceGold":9, "OtherSourceHealth":10})";

struct RewardPrioritiesRemoteConfig {
    OD_REMOTE_KEY(std::string, RewardPrioritiesConfigJson, kDefaultRewardPriorities);
};

/// When each reward plays: lower first (a negative one before all of the defaults), equal ones together.
struct RewardPriorities {
    int levelEndLevelProgress;
    int levelEndStarProgress;
    int levelEndTournamentRank;
    int levelEndGold;
    int levelEndHealth;
    int levelEndPiggyBank;
    int progressiveEventFillBar;
    int progressiveEventGold;
    int progressiveEventHealth;
    int otherSourceGold;
    int otherSourceHealth;
    int levelEndSkipItTicket;

    /// A missing member is 0.
    static RewardPriorities Read(const Data& data);
    /// The built-in table when the remote one cannot be read.
    static RewardPriorities FromRemoteConfig();

    /// Nothing for a pairing that the table does not know.
    std::optional<int> Of(MenuRewardKind kind, DiffReason reason) const;
};

}  // namespace od
