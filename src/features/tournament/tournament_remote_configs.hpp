#pragma once

#include <string>

#include "app/unlocks/unlockable.hpp"
#include "engine/core/enum_names.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

OD_ENUM(TournamentTargetType, Level = 0, Star = 1);

/// The built-in JSON settings, which also stand in for remote ones that cannot be read.
namespace tournament_defaults {

inline constexpr const char* kRewards =
    R"([{"itemType":4, "amount":5, "countType":0},{"itemType":3, "amount":3, "countType":0},)"
    R"({"itemType":2, "amount":1, "countType":0}])";
inline constexpr const char* kInitialPoints =
    R"({"winnerMin":1,"winnerMax":1,"rRunnerMin":0,"rRunnerMax":0,"casualMin":1,"casualMax":1,)"
    R"("lBoomerMin":0,"lBoomerMax":0,"loserMin":0,"loserMax":0})";
inline constexpr const char* kBehaviourMultipliers =
    R"({"winnerFactor":0.75,"rRunnerFactor":0.35,"casualFactor":0,"lBoomerFactor":0,"loserFactor":0.1})";
inline constexpr const char* kGenerationChance =
    R"({"winnerFactor":0.25,"rRunnerFactor":0.25,"casualFactor":0.25,"lBoomerFactor":0.25,"loserFactor":0})";
inline constexpr const char* kPassiveConstants =
    R"({"winnerFactor":5000,"rRunnerFactor":2500,"casualFactor":999999,"lBoomerFactor":2500,"loserFactor":250})";
inline constexpr const char* kPassiveRandom =
    R"({"winnerMin":0.75,"winnerMax":1,"rRunnerMin":0.75,"rRunnerMax":1,"casualMin":0.8,"casualMax":1,)"
    R"("lBoomerMin":0.75,"lBoomerMax":1,"loserMin":0.5,"loserMax":1})";
inline constexpr const char* kActiveRandom =
    R"({"winnerMin":0.75,"winnerMax":0.9,"rRunnerMin":0.8,"rRunnerMax":1,"casualMin":0.5,"casualMax":1,)"
    R"("lBoomerMin":0.75,"lBoomerMax":1,"loserMin":0.5,"loserMax":1})";

}  // namespace tournament_defaults

struct TournamentRemoteConfigs {
    /// A race that outlasts a month is never seen to end.
    static constexpr int kLongestTournament = 31 * 24 * 3600;
    /// Merges make the pieces from the second of a set up to its last, the twelfth in every set.
    static constexpr int kLargestTargetFruit = 11;

    OD_REMOTE_KEY_CHECKED(std::string, TournamentUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"3","count":1}]}]})");
    OD_REMOTE_KEY(bool, TournamentAvailable, true);
    /// The rewards of the first, second, third ... rank.
    OD_REMOTE_KEY(std::string, TournamentRewardsJson, tournament_defaults::kRewards);
    /// The last rank that is rewarded.
    OD_REMOTE_KEY(int, RewardMinimumRank, 3);
    /// The `ProgressItemType` that counts as points.
    OD_REMOTE_KEY(int, TournamentProgressTargetType, 2);
    /// The index of the piece that the race is for; one that no merge makes could never be counted.
    OD_REMOTE_KEY_WITHIN(int, TournamentFruitTargetId, 1, kLargestTargetFruit, 10);
    OD_REMOTE_KEY_WITHIN(int, TournamentDurationInSeconds, 1, kLongestTournament, 20);

    OD_REMOTE_KEY(int, TournamentRaceBotCount, 4);
    // The wait between a bot's active updates; the upper bound is excluded.
    OD_REMOTE_KEY(int, TournamentRaceBotPointUpdateSecondsMin, 60);
    OD_REMOTE_KEY(int, TournamentRaceBotPointUpdateSecondsMax, 180);
    // Each has a factor or a range for every type of bot.
    OD_REMOTE_KEY(std::string, TournamentInitialPointsJson, tournament_defaults::kInitialPoints);
    OD_REMOTE_KEY(std::string, TournamentBotBehaviourMultipliersJson, tournament_defaults::kBehaviourMultipliers);
    OD_REMOTE_KEY(std::string, TournamentBotGenerationChanceJson, tournament_defaults::kGenerationChance);
    OD_REMOTE_KEY(std::string, TournamentRaceBotPassiveConstantsJson, tournament_defaults::kPassiveConstants);
    OD_REMOTE_KEY(std::string, TournamentRaceBotPassiveRandomJson, tournament_defaults::kPassiveRandom);
    OD_REMOTE_KEY(std::string, TournamentRaceBotActiveRandomJson, tournament_defaults::kActiveRandom);

    // Accepted from the service, and without effect.
    OD_REMOTE_KEY(TournamentTargetType, TournamentRaceTarget, TournamentTargetType::Level);
    OD_REMOTE_KEY(int, TournamentJoinHealthMinutes, 0);
};

}  // namespace od
