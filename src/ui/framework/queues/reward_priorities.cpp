/*
 * Reads reward priorities from JSON and picks one by the kind of reward and the reason of its
 * grant. RewardManager uses the number as the key of a sorted map, so lower numbers play first and
 * equal ones play together as a group.
 */
#include "ui/framework/queues/reward_priorities.hpp"

#include "app/common/nullable_json_parser.hpp"

namespace od {

RewardPriorities RewardPriorities::Read(const Data& data) {
    if (!data.IsObject()) data.Fail("must be an object");
    // Keys that are left out read as 0, so their rewards share one group, ahead of those with a
    // positive priority.
    return {
        .levelEndLevelProgress = data.Or("LevelEndLevelProgress", 0),
        .levelEndStarProgress = data.Or("LevelEndStarProgress", 0),
        .levelEndTournamentRank = data.Or("LevelEndTournamentRank", 0),
        .levelEndGold = data.Or("LevelEndGold", 0),
        .levelEndHealth = data.Or("LevelEndHealth", 0),
        .levelEndPiggyBank = data.Or("LevelEndPiggyBank", 0),
        .progressiveEventFillBar = data.Or("ProgressiveEventFillBar", 0),
        .progressiveEventGold = data.Or("ProgressiveEventGold", 0),
        .progressiveEventHealth = data.Or("ProgressiveEventHealth", 0),
        .otherSourceGold = data.Or("OtherSourceGold", 0),
        .otherSourceHealth = data.Or("OtherSourceHealth", 0),
        .levelEndSkipItTicket = data.Or("LevelEndSkipItTicket", 0),
    };
}

RewardPriorities RewardPriorities::FromRemoteConfig() {
    using Parser = NullableJsonParser<RewardPriorities>;
    const auto remote =
        Parser::Parse(RewardPrioritiesRemoteConfig::RewardPrioritiesConfigJson, "RewardPrioritiesConfigJson");
    // The built-in text has to parse, since value() throws on an empty result.
    return remote ? *remote : Parser::Parse(kDefaultRewardPriorities).value();
}

std::optional<int> RewardPriorities::Of(MenuRewardKind kind, DiffReason reason) const {
    const bool levelEnd = reason == DiffReason::level_end;
    const bool event = reason == DiffReason::progressive_event;
    // An empty answer means that the kind has no priority for this reason: a PiggyBank reward
    // granted by progressive_event gets none, and RewardManager then logs an error and gives it
    // the largest int, so it plays last.
    const auto only = [](bool applies, int priority) { return applies ? std::optional(priority) : std::nullopt; };
    switch (kind) {
        case MenuRewardKind::LevelChestProgress: return only(levelEnd, levelEndLevelProgress);
        case MenuRewardKind::StarChestProgress: return only(levelEnd, levelEndStarProgress);
        case MenuRewardKind::TournamentRank: return only(levelEnd, levelEndTournamentRank);
        case MenuRewardKind::PiggyBank: return only(levelEnd, levelEndPiggyBank);
        case MenuRewardKind::ProgressiveEvent: return only(event, progressiveEventFillBar);
        // Gold and health have an answer for every reason: level_end is tested first, then
        // progressive_event, and the rest take the otherSource value.
        case MenuRewardKind::Gold: return levelEnd ? levelEndGold : event ? progressiveEventGold : otherSourceGold;
        case MenuRewardKind::Health:
            return levelEnd ? levelEndHealth : event ? progressiveEventHealth : otherSourceHealth;
        case MenuRewardKind::SkipItTicket: return levelEndSkipItTicket;
        case MenuRewardKind::Other: break;
    }
    return std::nullopt;
}

}  // namespace od
