#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/manager.hpp"
#include "app/rewards/menu_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/component.hpp"

namespace od {

class TournamentBotManager;

/// A change of the player's rank; its amount is the number of places gained.
struct TournamentRankMenuProgressData final : MenuProgressData {
    int oldRank;
    int newRank;

    TournamentRankMenuProgressData(int before, int after, Vec2 from = {})
        : MenuProgressData(MenuOperationType::TournamentRank, before - after, from), oldRank(before), newRank(after) {}
};

/// One line of the ranking, as it was when asked for.
struct TournamentStanding {
    int id = 0;
    std::string name;
    int point = 0;
    int spriteIndex = 0;
    bool isPlayer = false;
};

/// A timed race against bots for the most of one progress item. It runs by the device's clock, so it also ends while
/// the game is closed.
class TournamentManager final : public Component, public IManager, public IUnlockable {
public:
    explicit TournamentManager(TournamentBotManager& botManager);

    bool IsTournamentOnGoing() const;
    bool IsTournamentFinished() const;
    bool IsTournamentJoinable() const;

    /// The index of the piece that the race is for.
    int FruitTargetId() const;
    /// What the next race will count.
    ProgressItemType TargetType() const;
    /// The name of what the present race counts.
    std::string CurrentTarget() const;
    /// Local time.
    DateTime TournamentFinishDate() const;
    /// In seconds; negative once it is over.
    double RemainingDuration() const;
    int TournamentAttendantCount() const;

    /// The best first; the player stays ahead of bots with as many points.
    std::vector<TournamentStanding> GetStandings() const;
    /// From 1; 0 while there is nobody to rank against.
    int GetRank() const;
    bool PlayerIsWithinTournamentRewardRange() const;
    std::optional<ConsumableRewardData> GetRewardByRank(int rank) const;
    bool GetClaimable() const { return IsTournamentFinished() && PlayerIsWithinTournamentRewardRange(); }

    void StartTournament();
    void EndTournament();
    /// Grants the rank's reward and asks for its popup, whose closing makes the next race joinable.
    void ClaimTournamentReward();
    /// Leaves a finished race without a reward.
    void ResetTournament();

    bool Locked() const override;
    bool Available() const override;
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

    void OnCreate() override;
    void OnRemoteConfigLoaded() override;
    void Initialize() override;

private:
    void OnProgressEarned(const ProgressSignalMeta& meta);
    Routine RunTimer();

    Handle<TournamentBotManager> _botManager;
    RoutineHandle _timer;
    Subscription _firstMenuEntry;
};

}  // namespace od
