/*
 * Runs the race as a cycle of saved states: not started, ongoing, finished, reward claimed, and
 * back to not started. Starting writes the race's data to the save, earned progress adds to the
 * player's score, and a routine that ticks once a second moves the bots and ends the race when its
 * time is up. Rank and standings are worked out on demand from the saved player and the bots, so
 * both must stay in place until the reward has been settled. State changes go out as signals,
 * apart from one silent correction on the first entry to the menu.
 */
#include "features/tournament/tournament_manager.hpp"

#include <algorithm>

#include "app/common/nullable_json_parser.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/profile/profile_creation_manager.hpp"
#include "app/profile/profile_save_data.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/analytics_signals.hpp"
#include "app/signals/app_signals.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/saturating.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/engine.hpp"
#include "features/tournament/tournament_bot_manager.hpp"
#include "features/tournament/tournament_remote_configs.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "gameplay/board_features.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

using Config = TournamentRemoteConfigs;
using Save = TournamentSaveData;

constexpr double kTickSeconds = 1;

bool IsIn(TournamentState state) {
    return *Save::tournamentState == state;
}

// The state is saved before the signal goes out, so whoever receives it reads the new state from
// the save.
void ChangeCurrentTournamentState(TournamentState state) {
    const TournamentState previous = Save::tournamentState;
    Save::tournamentState = state;
    Send<TournamentStateChanged>(previous, state);
}

// Parsed anew on each call. The built-in list takes over when the remote text yields nothing.
std::vector<ConsumableRewardData> RewardsList() {
    using Rewards = std::vector<ConsumableRewardData>;
    const auto remote = NullableJsonParser<Rewards>::Parse(Config::TournamentRewardsJson, "TournamentRewardsJson");
    return remote ? *remote : Data::Parse(tournament_defaults::kRewards, "built-in rewards").As<Rewards>();
}

GameEventReport RaceReport(EventMissionType missionType) {
    GameEventReport report;
    // The start time serves as the race's id, so a report has to be made before EndTournament
    // clears that date.
    report.eventId = Clock::ToUtc(Save::tournamentStartDate).UnixSeconds();
    report.joinType = EventJoinType::Auto;
    report.missionType = missionType;
    return report;
}

// What `count` holds depends on the status: the player's rank for "finish", the number of races
// started so far for "watermelon".
void ReportLeaderboard(std::string status, int count) {
    GameEventReport report = RaceReport(EventMissionType::Leaderboard);
    report.missionId = 1;
    report.joinCount = count;
    report.missionStatus = std::move(status);
    report.claimedMissions = static_cast<int>(GlobalSaveData::Fruit.Amount() - *Save::_tournamentStartFruitCount);
    Send<GameEventAnalyticsSignal>(report);
}

TournamentStanding StandingOf(const TournamentAttendantInfo& attendant, bool isPlayer) {
    return {attendant.id, attendant.playerName, attendant.Point(), attendant.spriteIndex, isPlayer};
}

}  // namespace

TournamentManager::TournamentManager(TournamentBotManager& botManager) : _botManager(botManager) {}

void TournamentManager::OnCreate() {
    Listen<ProgressEarnedGiven>([this](const ProgressSignalMeta& meta, const DiffInfo&) { OnProgressEarned(meta); });
    Listen<TournamentBotScoreChanged>([this] { _botManager->SaveBots(); });
    Listen<TournamentRewardGiven>([] {
        if (IsIn(TournamentState::RewardClaimed)) ChangeCurrentTournamentState(TournamentState::NotStarted);
    });
    // Acts once, on the step from loading to the menu, and then stops listening, so later visits
    // to the menu leave a claim in progress alone.
    _firstMenuEntry = Listen<AppStateChanged>([this](AppState previous, AppState state) {
        if (previous != AppState::Loading || state != AppState::Menu) return;
        _firstMenuEntry.Stop();
        // The game was closed over the reward's popup.
        if (IsIn(TournamentState::RewardClaimed)) Save::tournamentState = TournamentState::NotStarted;
    });

    // The fruit also counts while locked, since that is what unlocks the feature.
    Use<BoardFeatures>().tournamentFruitIndex = []() -> std::optional<int> {
        // Once the feature is unlocked, the index is given only while a race is on.
        if (Save::unlocked && !IsIn(TournamentState::OnGoing)) return std::nullopt;
        return Config::TournamentFruitTargetId;
    };
}

void TournamentManager::OnRemoteConfigLoaded() {
    // A race that is already running keeps its timer even if the feature has been switched off, so
    // that it can still finish.
    if (Available() || IsTournamentOnGoing()) {
        Restart(_timer, RunTimer());
    } else {
        Lock();
    }
}

void TournamentManager::Initialize() {
    Send<AddUnlockable>(this);
    // The default name is the player's in the current language.
    const auto rename = [] {
        // There is no attendant to rename before the first race.
        if (*Save::attendant) Save::attendant.Edit()->playerName = ProfileSaveData::GetPlayerName();
    };
    Listen(ProfileCreationManager::OnProfileSaved, rename);
    Listen(Use<Localization>().LanguageChanged, rename);
}

bool TournamentManager::Locked() const {
    return !Save::unlocked;
}

bool TournamentManager::Available() const {
    return Config::TournamentAvailable;
}

std::optional<UnlockConditionsToBeOrd> TournamentManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(Config::TournamentUnlockConditionsJson);
}

void TournamentManager::Unlock() {
    // Set before the state changes, because IsTournamentJoinable needs both and may be asked in
    // answer to the state's signal.
    Save::unlocked = true;
    ChangeCurrentTournamentState(TournamentState::NotStarted);
    Send<LockChanged>(this);
}

void TournamentManager::Lock() {
    // The race's state is left as it is; only the flag changes.
    Save::unlocked = false;
    Send<LockChanged>(this);
}

bool TournamentManager::IsTournamentOnGoing() const {
    return IsIn(TournamentState::OnGoing);
}

bool TournamentManager::IsTournamentFinished() const {
    return IsIn(TournamentState::Finished);
}

bool TournamentManager::IsTournamentJoinable() const {
    return !Locked() && IsIn(TournamentState::NotStarted);
}

int TournamentManager::FruitTargetId() const {
    return Config::TournamentFruitTargetId;
}

ProgressItemType TournamentManager::TargetType() const {
    const auto type = static_cast<ProgressItemType>(Config::TournamentProgressTargetType);
    // The configured number is cast unchecked, so a value outside the enum is caught here and
    // replaced by fruit.
    if (IsDefined(type)) return type;
    Log::Warning("TournamentProgressTargetType {} is no progress item; counting fruit",
                 Config::TournamentProgressTargetType);
    return ProgressItemType::Fruit;
}

std::string TournamentManager::CurrentTarget() const {
    // Taken from the save, not the configuration, so a new configuration does not alter what a
    // running race counts.
    return EnumName(*Save::currentTargetType);
}

DateTime TournamentManager::TournamentFinishDate() const {
    // The duration is read from the configuration each time, so a changed value also moves the end
    // of a running race. EndTournament clears the start date, after which this no longer describes
    // a race.
    return Save::tournamentStartDate->AddSeconds(Config::TournamentDurationInSeconds);
}

double TournamentManager::RemainingDuration() const {
    return TotalSeconds(TournamentFinishDate() - sdk::TimeManager::GetSystemTime());
}

int TournamentManager::TournamentAttendantCount() const {
    return static_cast<int>(_botManager->Bots().size()) + 1;
}

std::vector<TournamentStanding> TournamentManager::GetStandings() const {
    std::vector<TournamentStanding> standings;
    // The player goes in first and the sort is stable, which is what puts the player ahead of bots
    // with equal points.
    if (const auto& player = *Save::attendant) standings.push_back(StandingOf(*player, true));
    for (const TournamentBotInfo& bot : _botManager->Bots()) standings.push_back(StandingOf(bot, false));
    std::ranges::stable_sort(standings, std::greater(), &TournamentStanding::point);
    return standings;
}

int TournamentManager::GetRank() const {
    const auto& player = *Save::attendant;
    const auto& bots = _botManager->Bots();
    if (!player || bots.empty()) return 0;
    // Only bots with strictly more points count, which agrees with the order of GetStandings. A
    // player with 5 points against bots with 7, 5 and 3 has one bot ahead and is second.
    const auto isAhead = [&player](const TournamentBotInfo& bot) { return bot.Point() > player->Point(); };
    return static_cast<int>(std::ranges::count_if(bots, isAhead)) + 1;
}

bool TournamentManager::PlayerIsWithinTournamentRewardRange() const {
    const int rank = GetRank();
    return rank >= 1 && rank <= Config::RewardMinimumRank;
}

std::optional<ConsumableRewardData> TournamentManager::GetRewardByRank(int rank) const {
    const auto rewards = RewardsList();
    // The list may be shorter than the rewarded range. With a minimum rank of 3 and two rewards,
    // rank 3 is in range but gets nothing, a case that ClaimTournamentReward handles.
    if (rank < 1 || rank > Config::RewardMinimumRank || rank > std::ssize(rewards)) return std::nullopt;
    return rewards[static_cast<std::size_t>(rank - 1)];
}

void TournamentManager::StartTournament() {
    // An invitation that waited in the menu's queue must not wipe out a race or its prize.
    if (Locked() || IsTournamentOnGoing() || IsTournamentFinished()) return;
    if (!Available()) return Lock();

    _botManager->CreateBots(TournamentBotManager::kFirstBotId);
    TournamentAttendantInfo player;
    player.playerName = ProfileSaveData::GetPlayerName();
    Save::attendant = player;
    Save::tournamentStartDate = sdk::TimeManager::GetSystemTime();
    Save::playerPointChangeHistory = PlayerPointChangeHistory();
    // Fixed for the whole race; OnProgressEarned compares against this saved type.
    Save::currentTargetType = TargetType();
    Save::_fruitTargetId = FruitTargetId();
    // The starting amount is what later reports subtract to get the fruit gathered during the
    // race.
    Save::_tournamentStartFruitCount = GlobalSaveData::Fruit.Amount();
    Save::_tournamentStartCount = SaturatingAdd(Save::_tournamentStartCount, 1);

    // The routine ends when it finds a finished race, so each new race starts it again.
    Restart(_timer, RunTimer());
    // Comes after the race's data is saved, so that listeners find a complete race.
    ChangeCurrentTournamentState(TournamentState::OnGoing);
    Send<GameEventAnalyticsSignal>(RaceReport(EventMissionType::Join));
}

void TournamentManager::EndTournament() {
    if (!IsTournamentOnGoing()) return;
    // A race that outlived the feature's availability was allowed to run on; the lock follows now
    // that it is over.
    if (!Available()) Lock();
    // Has to come before the start date is cleared, since the report uses it as the race's id. The
    // player and bots stay, because the claim still needs the rank.
    ReportLeaderboard("finish", GetRank());
    Save::tournamentStartDate = DateTime();
    Save::playerPointChangeHistory = PlayerPointChangeHistory();
    ChangeCurrentTournamentState(TournamentState::Finished);
}

void TournamentManager::ClaimTournamentReward() {
    // This also proves that there is a saved player, since GetRank answers 0 without one, so the
    // attendant can be dereferenced below.
    if (!GetClaimable()) return;
    // Rank and reward are read before the bots are cleared; with no bots the rank would be 0.
    const int rank = GetRank();
    const auto reward = GetRewardByRank(rank);
    // Changed before the reward goes out, so a second call fails the check above. The listener for
    // TournamentRewardGiven also acts only in this state.
    ChangeCurrentTournamentState(TournamentState::RewardClaimed);

    if (reward) {
        const ConsumableRewardSignalMeta meta{*reward};
        const DiffInfo diff{DiffReason::watermelon_race, DiffReasonAction::watermelon_race_earn};
        Send<ConsumableEarned>(meta, {diff.diffReason, diff.diffReasonAction, std::nullopt, rank}, nullptr);
        Send<RewardGiven>(LocalizationHelper::GetTournamentTranslation("Tournament"), {meta}, diff);
    }
    _botManager->ClearPlayers();
    Save::attendant.Edit()->Reset();
    // Without a reward there is no popup to wait for.
    if (!reward) ChangeCurrentTournamentState(TournamentState::NotStarted);
}

void TournamentManager::ResetTournament() {
    if (IsTournamentFinished()) ChangeCurrentTournamentState(TournamentState::NotStarted);
}

void TournamentManager::OnProgressEarned(const ProgressSignalMeta& meta) {
    if (Locked() || !IsTournamentOnGoing() || meta.progressItemType != *Save::currentTargetType) return;
    if (!*Save::attendant) return;

    // Taken before the score is added, to be compared with the rank afterwards. Going from 4 to 2
    // sends a change of 2 places; an unchanged rank sends none, though the progress is still
    // reported.
    const int oldRank = GetRank();
    Save::playerPointChangeHistory.Edit().pointChanges.push_back({sdk::TimeManager::GetSystemTime(), meta.amount});
    Save::attendant.Edit()->AddScore(static_cast<float>(meta.amount));
    if (const int newRank = GetRank(); newRank != oldRank) {
        Send<TournamentRankUpdated>(TournamentRankMenuProgressData(oldRank, newRank),
                                    {DiffReason::level_end, DiffReasonAction::tournament_progress});
    }
    ReportLeaderboard("watermelon", Save::_tournamentStartCount);
}

Routine TournamentManager::RunTimer() {
    co_await NextFrame();
    while (!IsTournamentFinished()) {
        // A race whose time ran out while the game was closed ends on the first pass. The state is
        // checked again on the next line, so the bots gain nothing after the end. With exactly 0
        // seconds left the race still runs.
        if (IsTournamentOnGoing() && RemainingDuration() < 0) EndTournament();
        if (IsTournamentOnGoing()) _botManager->UpdateBotScores();
        co_await Seconds(kTickSeconds);
    }
}

}  // namespace od
