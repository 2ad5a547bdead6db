#pragma once

#include "app/saves/auto_save_data.hpp"
#include "engine/core/date_time.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct FailLeaderboardRemoteConfig {
    /// The rank is this, divided by the best score, times a random factor.
    OD_REMOTE_KEY(int, RankingMultiplier, 29000);
    OD_REMOTE_KEY(int, RankingRandomFactorMin, 5);
    /// Exclusive.
    OD_REMOTE_KEY(int, RankingRandomFactorMax, 5);
    OD_REMOTE_KEY(int, MinHighScoreValue, 0);
    /// The most rows climbed in one opening, and the gain in score that earns them.
    OD_REMOTE_KEY(int, MaxMovementCount, 15);
    OD_REMOTE_KEY(int, MaxHighscoreDifference, 1000);
    OD_REMOTE_KEY(int, MinMovementCount, 0);
    /// The gap in score between the player and the nearest rival, and the farthest.
    OD_REMOTE_KEY(int, BotRankingPointMultiplierMin, 5);
    OD_REMOTE_KEY(int, BotRankingPointMultiplierMax, 50);
    /// Each such period without a new best score raises the factor's upper bound by the modifier.
    OD_REMOTE_KEY(int, LeaderboardUpdateHours, 24);
    OD_REMOTE_KEY(int, LeaderboardUpdateModifier, 5);
};

struct FailLeaderboardSaveData : AAutoSaveData<FailLeaderboardSaveData> {
    static inline Auto<int> LastRank = -1;
    static inline Auto<int> LastCalculatedRank = -1;
    /// When the best score was last seen beaten.
    static inline Auto<DateTime> LastRankingUpdateTime;

    OD_SAVE_CLASS("Game.FailLeaderboardSaveData", Local, LastRank, LastCalculatedRank, LastRankingUpdateTime);
};

/// There is no server behind the leaderboard: the player's rank and the rivals' scores are made up here.
namespace fail_leaderboard {

/// At least 1. A draw that betters the last rank is repeated a few times, and the result is saved.
int CalculateUserRanking();
/// How many rows a best score beaten by `gain` climbs.
int CalculateMovingStepCount(int gain);
/// The score of the rival `stepIndex` rows below the player's final place; negative for those above it.
int GetAIScore(int playerScore, int stepIndex, int stepCount);

}  // namespace fail_leaderboard
}  // namespace od
