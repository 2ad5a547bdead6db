#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/storage/json_fields.hpp"

namespace od {

/// Someone in a race: the player, or the base of a bot.
struct TournamentAttendantInfo {
    static constexpr int kPlayerId = 1;

    int id = kPlayerId;
    std::string playerName;
    float point = 0;
    /// Into the avatar sprites.
    int spriteIndex = 0;

    OD_JSON_FIELDS(point, playerName, spriteIndex, id);

    TournamentAttendantInfo() = default;
    TournamentAttendantInfo(const TournamentAttendantInfo&) = default;
    TournamentAttendantInfo& operator=(const TournamentAttendantInfo&) = default;
    virtual ~TournamentAttendantInfo() = default;

    /// What is shown and ranked: halves go to the even number.
    virtual int Point() const;
    /// Stays within what `Point` can tell.
    void AddScore(float score);
    /// Keeps the id.
    void Reset();
    /// "Ada-12"
    std::string ToString() const;
    /// More points come first, and equal ones by name.
    bool operator<(const TournamentAttendantInfo& other) const;
};

struct PointChange {
    DateTime dateTime;
    std::int64_t point = 0;

    OD_JSON_FIELDS(dateTime, point);

    std::string ToString() const;
};

/// When the player scored, for the bots to keep pace with.
struct PlayerPointChangeHistory {
    std::vector<PointChange> pointChanges;

    OD_JSON_FIELDS(pointChanges);

    /// Both ends included.
    std::int64_t GetUserTotalPointChange(DateTime start, DateTime end) const;
};

OD_ENUM(BotType, Loser = 0, LateBoomer = 1, Casual = 2, RewardRunner = 3, Winner = 4);

struct RandomFactors {
    float min = 0;
    float max = 0;

    OD_JSON_FIELDS(min, max);

    /// Both ends included.
    float GetRandomized() const;
};

/// A made-up rival. It earns a passive share as the race goes on, and now and then a share of what the player earned.
struct TournamentBotInfo final : TournamentAttendantInfo {
    BotType botType = BotType::Loser;
    int passivePoint = 0;
    /// Of the last active update.
    DateTime botScoreLastUpdated;
    float updateIntervalSeconds = 0;
    RandomFactors botActiveRandomFactors;
    RandomFactors botPassiveRandomFactors;
    // These two take no part in scoring, but belong to the stored form.
    float botActiveRandomFactor = 0;
    float botPassiveRandomFactor = 0;
    float botBehaviourMultiplier = 0;
    /// Minutes for one passive point, before the other factors.
    float botPassiveConstant = 0;

    OD_JSON_FIELDS(id, playerName, point, spriteIndex, botType, passivePoint, botScoreLastUpdated,
                   updateIntervalSeconds, botActiveRandomFactors, botPassiveRandomFactors, botActiveRandomFactor,
                   botPassiveRandomFactor, botBehaviourMultiplier, botPassiveConstant);

    int Point() const override;
    /// An active update sends `TournamentBotScoreChanged`.
    void UpdateScore(DateTime now, double minutesSinceStart, const PlayerPointChangeHistory& playerHistory);
    /// Also draws the wait for the next active update.
    void SetBotScoreLastUpdated(DateTime date);
};

}  // namespace od
