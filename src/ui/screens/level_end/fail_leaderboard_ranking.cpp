/*
 * Makes up the player's rank and the rivals' scores from remote settings, saved values and random
 * numbers. A rank comes from the best score and a random factor, whose range widens with the time
 * since the last saved update. Moving steps and rival scores are computed from their arguments and
 * the settings alone, without touching the save.
 */
#include "ui/screens/level_end/fail_leaderboard_ranking.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/saturating.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::fail_leaderboard {
namespace {

using Config = FailLeaderboardRemoteConfig;
using Saved = FailLeaderboardSaveData;

constexpr int kMostRedraws = 10;

float Real(int value) {
    return static_cast<float>(value);
}

int DrawFactor(float hoursSinceUpdate) {
    const float period = Real(Config::LeaderboardUpdateHours);
    if (hoursSinceUpdate < period) return Config::RankingRandomFactorMin;
    // With the default settings, 50 hours make 2 full periods and a growth of 10, so the factor is
    // drawn from 5 up to, but not including, 15. A period of 0 would divide by zero and counts as
    // no growth.
    const float periods = period > 0 ? std::floor(hoursSinceUpdate / period) : 0;
    const int growth = std::max(0, RoundToInt(periods * Real(Config::LeaderboardUpdateModifier)));
    const int end = SaturatingAdd(Config::RankingRandomFactorMax, growth);
    return Rng().Range(Config::RankingRandomFactorMin, std::max(end, Config::RankingRandomFactorMin));
}

int DrawRank() {
    const DateTime now = sdk::TimeManager::GetSystemTime();
    // Without a saved time no hours have passed.
    const DateTime updated = Saved::LastRankingUpdateTime == DateTime() ? now : *Saved::LastRankingUpdateTime;
    if (OrchardropSaveData::userHighScoreDifference != 0) Saved::LastRankingUpdateTime = now;

    const int factor = DrawFactor(std::chrono::duration<float, std::ratio<3600>>(now - updated).count());
    const int score = std::max({*OrchardropSaveData::bestScore, Config::MinHighScoreValue, 1});
    // A best score of 1000 and a factor of 5 give 29000 / 1000 * 5 = rank 145. The score is at
    // least 1, which keeps the division valid.
    return std::max(1, RoundToInt(std::ceil(Real(Config::RankingMultiplier) / Real(score) * Real(factor))));
}

}  // namespace

int CalculateUserRanking() {
    int rank = DrawRank();
    // The limit ends the loop even if no draw reaches the saved rank; the last draw then stands.
    for (int redraws = 0; rank < Saved::LastCalculatedRank && redraws < kMostRedraws; ++redraws) rank = DrawRank();
    Saved::LastCalculatedRank = rank;
    sdk::SaveManager::SaveClass<Saved>();
    return rank;
}

int CalculateMovingStepCount(int gain) {
    const int fullGain = std::max(Config::MaxHighscoreDifference, 1);
    const float share = Real(std::clamp(gain, 0, fullGain)) / Real(fullGain);
    // The curve rises fast and flattens towards the full gain: 500 of 1000 is a share of 0.5, so
    // 15 * 0.5 * 1.5 = 11.25, rounded up to 12 steps.
    const float steps = Real(Config::MaxMovementCount) * share * (2 - share) + Real(Config::MinMovementCount);
    return std::clamp(RoundToInt(std::ceil(steps)), 0, std::max(Config::MaxMovementCount, 0));
}

int GetAIScore(int playerScore, int stepIndex, int stepCount) {
    const float count = Real(std::max(stepCount, 1));
    const float distance = count > 1 ? std::min(std::abs(Real(stepIndex)) / (count - 1), 1.0f) : 0;
    const float jitter = (Rng().Value() - 0.5f) / count;
    // The gap grows with the distance from the player's final place. For step 2 of 5 the distance
    // is 0.5 and the jitter at most 0.1 either way, so the gap is roughly 23 to 32 points.
    const double gap = std::trunc(Lerp(Real(Config::BotRankingPointMultiplierMin),
                                       Real(Config::BotRankingPointMultiplierMax), Clamp01(distance + jitter)));
    return std::max(0, RoundToInt(playerScore + (stepIndex < 0 ? gap : -gap)));
}

}  // namespace od::fail_leaderboard
