#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.hpp"
#include "features/tournament/tournament_attendant_info.hpp"

namespace od {

class Data;

inline constexpr std::size_t kBotTypeCount = 5;

/// A number for each type of bot, from the keys "winnerFactor", "rRunnerFactor" and so on.
struct TournamentRaceBotFactors {
    /// By `BotType`.
    std::array<float, kBotTypeCount> factors{};

    static TournamentRaceBotFactors Read(const Data& data);
    float GetBotFactor(BotType type) const { return factors.at(static_cast<std::size_t>(type)); }
};

/// The weights by which a new bot's type is drawn.
struct TournamentBotGenerationMultipliers {
    TournamentRaceBotFactors weights;

    static TournamentBotGenerationMultipliers Read(const Data& data) { return {TournamentRaceBotFactors::Read(data)}; }
    float GetMax() const;
    /// The type in whose stretch of 0 to `GetMax` the draw falls, winners first; the very end is a loser's.
    BotType GetBotType(float draw) const;
};

/// A range for each type of bot, from the keys "winnerMin", "winnerMax" and so on.
struct TournamentRandomizedFactors {
    TournamentRaceBotFactors min;
    TournamentRaceBotFactors max;

    static TournamentRandomizedFactors Read(const Data& data);
    RandomFactors GetRandomFactors(BotType type) const { return {min.GetBotFactor(type), max.GetBotFactor(type)}; }
};

/// Makes the bots of a race, moves their points, and keeps them in `TournamentSaveData::botsJson`.
class TournamentBotManager final : public Component {
public:
    static constexpr int kFirstBotId = 10;

    const std::vector<TournamentBotInfo>& Bots() const { return _bots; }
    /// In place of those there are.
    void CreateBots(int idStartsFrom);
    void UpdateBotScores();
    void ClearPlayers();
    void SaveBots() const;

    /// Restores the saved bots, or makes new ones when they cannot be read.
    void OnCreate() override;

private:
    std::vector<TournamentBotInfo> _bots;
};

}  // namespace od
