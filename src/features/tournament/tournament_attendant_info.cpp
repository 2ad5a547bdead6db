/*
 * Keeps the points of those in a race and orders them for ranking. A bot's points are two parts:
 * point, which grows by active updates, and passivePoint, which is worked out again from the
 * race's length at each update. Point() is virtual and adds them, so ranking and text use a bot's
 * whole score.
 */
#include "features/tournament/tournament_attendant_info.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/signals/feature_signals.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/engine.hpp"
#include "features/tournament/tournament_remote_configs.hpp"

namespace od {
namespace {

// Low enough for int: a bot at the limit in both parts has 2,000,000,000, still under
// 2,147,483,647.
constexpr float kMostPoints = 1e9f;

/// Remote factors can make a product infinite or no number at all.
float Bounded(float points) {
    return std::isnan(points) ? 0 : std::clamp(points, -kMostPoints, kMostPoints);
}

}  // namespace

int TournamentAttendantInfo::Point() const {
    return RoundToInt(point);
}

void TournamentAttendantInfo::AddScore(float score) {
    // The score is bounded before the sum, so an infinite one counts as the limit and one that is
    // not a number adds nothing.
    point = Bounded(point + Bounded(score));
}

void TournamentAttendantInfo::Reset() {
    point = 0;
    spriteIndex = 0;
    playerName.clear();
}

std::string TournamentAttendantInfo::ToString() const {
    return fmt::format("{}-{}", playerName, Point());
}

bool TournamentAttendantInfo::operator<(const TournamentAttendantInfo& other) const {
    return Point() == other.Point() ? playerName < other.playerName : Point() > other.Point();
}

std::string PointChange::ToString() const {
    return fmt::format("{}-{}", dateTime.Format("MM/dd/yyyy HH:mm:ss"), point);
}

std::int64_t PlayerPointChangeHistory::GetUserTotalPointChange(DateTime start, DateTime end) const {
    std::int64_t total = 0;
    for (const PointChange& change : pointChanges) {
        if (start <= change.dateTime && change.dateTime <= end) total += change.point;
    }
    return total;
}

float RandomFactors::GetRandomized() const {
    return Rng().Range(min, max);
}

int TournamentBotInfo::Point() const {
    return RoundToInt(point + static_cast<float>(passivePoint));
}

void TournamentBotInfo::UpdateScore(DateTime now, double minutesSinceStart,
                                    const PlayerPointChangeHistory& playerHistory) {
    // Replaced rather than added to, so frequent calls do not pile it up. After 60 minutes, a
    // constant of 5, a factor of 1 and a multiplier of 1.5 give 18. A constant of 0 turns the
    // share off.
    const float pace = botPassiveConstant == 0 ? 0 : static_cast<float>(minutesSinceStart) / botPassiveConstant;
    passivePoint = RoundToInt(Bounded(pace * botPassiveRandomFactors.GetRandomized() * botBehaviourMultiplier));

    // Part seconds are dropped: with a wait of 30, 29.9 seconds is too soon and 30 is enough.
    if (updateIntervalSeconds > std::trunc(TotalSeconds(now - botScoreLastUpdated))) return;
    const auto gain = static_cast<float>(playerHistory.GetUserTotalPointChange(botScoreLastUpdated, now));
    AddScore(botBehaviourMultiplier * gain * botActiveRandomFactors.GetRandomized());
    // Comes after the history is read, as it moves the start of the window that was just summed.
    SetBotScoreLastUpdated(now);
    Send<TournamentBotScoreChanged>();
}

void TournamentBotInfo::SetBotScoreLastUpdated(DateTime date) {
    botScoreLastUpdated = date;
    updateIntervalSeconds =
        static_cast<float>(Rng().Range(TournamentRemoteConfigs::TournamentRaceBotPointUpdateSecondsMin,
                                       TournamentRemoteConfigs::TournamentRaceBotPointUpdateSecondsMax));
}

}  // namespace od
