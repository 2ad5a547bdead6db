/*
 * Creates the bots of a race from remote settings, updates their points and stores them as JSON.
 * On creation the saved bots are restored; text that cannot be used leads to a fresh set.
 * CreateBots reads the settings, draws a type for each bot and copies that type's numbers into it,
 * so later changes to the settings do not touch these values in existing bots. UpdateBotScores
 * changes the bots in memory alone, and SaveBots has to be called for the new points to be kept.
 */
#include "features/tournament/tournament_bot_manager.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/common/nullable_json_parser.hpp"
#include "app/profile/avatar_manager.hpp"
#include "app/profile/bot_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/engine.hpp"
#include "features/tournament/tournament_remote_configs.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

using Config = TournamentRemoteConfigs;

// With ids counted from kFirstBotId, the highest is 10 + 98 = 108.
constexpr int kMostBots = 99;
constexpr double kSecondsInMinute = 60;
/// How the keys of the factor records begin, by `BotType`.
constexpr std::array<std::string_view, kBotTypeCount> kKeyStems{"loser", "lBoomer", "casual", "rRunner", "winner"};

TournamentRaceBotFactors ReadFactors(const Data& data, std::string_view keyEnding) {
    if (!data.IsObject()) data.Fail("expected an object");
    TournamentRaceBotFactors record;
    for (std::size_t type = 0; type < kBotTypeCount; ++type) {
        // The key is stem plus ending, such as "winner" + "Min". A missing key counts as 0, so a
        // record may name just some of the types.
        record.factors[type] = data.Or(std::string(kKeyStems[type]).append(keyEnding), 0.0f);
        // A number can be valid JSON and still be too large for a float, which would make it
        // infinite.
        if (!std::isfinite(record.factors[type])) data.Fail("a factor is too large");
    }
    return record;
}

template <class Record>
Record RemoteOr(const std::string& remote, std::string_view builtIn) {
    const auto record = NullableJsonParser<Record>::Parse(remote, "a tournament bot setting");
    // The built-in text is parsed only when the remote one gives no record.
    return record ? *record : Data::Parse(builtIn, "built-in bot setting").As<Record>();
}

/// Nothing for text that holds no bots of the present form.
std::optional<std::vector<TournamentBotInfo>> ReadBots(const std::string& json) {
    try {
        const Data data = Data::Parse(json, "saved bots");
        const auto items = data.Items();
        const auto hasKey = [&items](std::string_view key) { return items.front().Has(key); };
        constexpr std::array kCheckKeys{"botPassiveConstant", "botPassiveRandomFactor", "botBehaviourMultiplier"};
        // The test for empty must come first, because hasKey looks at the front item. The first
        // bot stands for the whole list here. An empty array also counts as holding no bots.
        if (items.empty() || !std::ranges::all_of(kCheckKeys, hasKey)) return std::nullopt;
        return FromJson<std::vector<TournamentBotInfo>>(data);
    } catch (const DataError& error) {
        Log::Warning("Ignoring {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

TournamentRaceBotFactors TournamentRaceBotFactors::Read(const Data& data) {
    return ReadFactors(data, "Factor");
}

float TournamentBotGenerationMultipliers::GetMax() const {
    // Adds from the winner down to the loser, the same order as GetBotType, so that float rounding
    // gives both the same partial sums.
    return std::accumulate(weights.factors.rbegin(), weights.factors.rend(), 0.0f);
}

BotType TournamentBotGenerationMultipliers::GetBotType(float draw) const {
    float sum = 0;
    for (const BotType type : {BotType::Winner, BotType::RewardRunner, BotType::Casual, BotType::LateBoomer}) {
        // With weights of 10, 20, 30, 25 and 15 from winner to loser, a draw of 35 passes 10 and
        // 30 and stops at 60, which is Casual. From 85 on nothing matches and the bot is a Loser,
        // as it also is when the weights are all 0.
        sum += weights.GetBotFactor(type);
        if (draw < sum) return type;
    }
    return BotType::Loser;
}

TournamentRandomizedFactors TournamentRandomizedFactors::Read(const Data& data) {
    return {ReadFactors(data, "Min"), ReadFactors(data, "Max")};
}

void TournamentBotManager::OnCreate() {
    // With nothing saved the list stays empty until CreateBots is called.
    if (TournamentSaveData::botsJson->empty()) return;
    if (auto bots = ReadBots(TournamentSaveData::botsJson)) {
        _bots = std::move(*bots);
    } else {
        CreateBots(kFirstBotId);
    }
}

void TournamentBotManager::CreateBots(int idStartsFrom) {
    using namespace tournament_defaults;
    using Factors = TournamentRaceBotFactors;
    using Ranges = TournamentRandomizedFactors;
    const auto chances =
        RemoteOr<TournamentBotGenerationMultipliers>(Config::TournamentBotGenerationChanceJson, kGenerationChance);
    const auto initialPoints = RemoteOr<Ranges>(Config::TournamentInitialPointsJson, kInitialPoints);
    const auto multipliers = RemoteOr<Factors>(Config::TournamentBotBehaviourMultipliersJson, kBehaviourMultipliers);
    const auto activeRanges = RemoteOr<Ranges>(Config::TournamentRaceBotActiveRandomJson, kActiveRandom);
    const auto passiveRanges = RemoteOr<Ranges>(Config::TournamentRaceBotPassiveRandomJson, kPassiveRandom);
    const auto constants = RemoteOr<Factors>(Config::TournamentRaceBotPassiveConstantsJson, kPassiveConstants);

    // A negative count becomes 0, and the race then has no bots.
    const int count = std::clamp(Config::TournamentRaceBotCount, 0, kMostBots);
    if (count != Config::TournamentRaceBotCount) Log::Warning("TournamentRaceBotCount is limited to {}", count);

    _bots.assign(static_cast<std::size_t>(count), {});
    int id = idStartsFrom;
    for (TournamentBotInfo& bot : _bots) {
        bot.id = id++;
        bot.playerName = BotManager::GetRandomBotName();
        // The type comes first, since the points, ranges and factors below are looked up by it.
        bot.botType = chances.GetBotType(Rng().Range(0.0f, chances.GetMax()));
        bot.AddScore(std::nearbyint(initialPoints.GetRandomFactors(bot.botType).GetRandomized()));
        bot.spriteIndex = Rng().Range(0, AvatarManager::GetAvatarSpriteCount());
        // Starts the window of the first active update now, so earlier points of the player do not
        // count for the bot.
        bot.SetBotScoreLastUpdated(sdk::TimeManager::GetSystemTime());
        // The range is stored, not a number drawn from it, so that each update can draw anew.
        bot.botActiveRandomFactors = activeRanges.GetRandomFactors(bot.botType);
        bot.botPassiveRandomFactors = passiveRanges.GetRandomFactors(bot.botType);
        bot.botBehaviourMultiplier = multipliers.GetBotFactor(bot.botType);
        bot.botPassiveConstant = constants.GetBotFactor(bot.botType);
    }
    SaveBots();
}

void TournamentBotManager::UpdateBotScores() {
    // One time is shared by the bots, so they are all measured against the same moment.
    const DateTime now = sdk::TimeManager::GetSystemTime();
    // A clock that was set back must not take the bots below their earned points.
    const double minutes =
        std::max(0.0, TotalSeconds(now - *TournamentSaveData::tournamentStartDate)) / kSecondsInMinute;
    for (TournamentBotInfo& bot : _bots) bot.UpdateScore(now, minutes, TournamentSaveData::playerPointChangeHistory);
}

void TournamentBotManager::ClearPlayers() {
    _bots.clear();
    SaveBots();
}

void TournamentBotManager::SaveBots() const {
    // Replaces the whole stored list; after ClearPlayers that is an empty array.
    TournamentSaveData::botsJson = ToJson(_bots);
}

}  // namespace od
