#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/items/diff_info.hpp"
#include "app/rewards/reward_data.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/event.hpp"

namespace od {

/// A grant or a spend of a consumable.
struct ConsumableRewardSignalMeta {
    ConsumableRewardData rewardData;
    /// The screen point the reward flies from; zero when the sender has none.
    Vec2 position = {};
    /// The HUDs show the change without flying anything.
    bool preventAnimation = false;

    static ConsumableRewardSignalMeta Unanimated(const ConsumableRewardData& reward) { return {reward, {}, true}; }
};

struct ProgressSignalMeta {
    ProgressItemType progressItemType = ProgressItemType::Level;
    int amount = 0;
};

/// An amount that belongs to no item, such as the piggy bank's gold.
struct OldRewardSignalMeta {
    int amount = 0;
    Vec2 position = {};
    bool preventAnimation = false;
};

/// Request: grant a consumable. The callback, which may be empty, is told true when something was granted (only lives
/// ever answer false). The requester confirms with `ConsumableEarnedGiven`; `EarnAndConfirm` does both.
struct ConsumableEarned : Signal<ConsumableRewardSignalMeta, DiffInfo, std::function<void(bool)>> {};
struct ConsumableEarnedGiven : Signal<ConsumableRewardSignalMeta, DiffInfo> {};
/// Request: spend a consumable. The app manager confirms it, unless the player has too few.
struct ConsumableConsumed : Signal<ConsumableRewardSignalMeta, DiffInfo> {};
struct ConsumableConsumedGiven : Signal<ConsumableRewardSignalMeta, DiffInfo> {};
/// Request: add progress. The app manager confirms it when an item grew.
struct ProgressEarned : Signal<ProgressSignalMeta, DiffInfo> {};
struct ProgressEarnedGiven : Signal<ProgressSignalMeta, DiffInfo> {};
/// An item's amount has changed.
struct ItemDiff : Signal<DiffEventPayload> {};

/// Request: the player lacks a consumable. Where that was found, which one, how many.
struct NotEnoughConsumable : Signal<std::string, ConsumableItemType, int> {};
struct UnlimitedHealthTimedOut : Signal<> {};
/// Request: show the out-of-lives screen.
struct PlayerNoHealth : Signal<> {};

/// Request: show a reward popup with this title for grants already made.
struct RewardGiven : Signal<std::string, std::vector<ConsumableRewardSignalMeta>, DiffInfo> {};
/// The piggy bank was claimed; otherwise as `RewardGiven`.
struct PiggyRewardGiven : Signal<std::string, std::vector<ConsumableRewardSignalMeta>, DiffInfo> {};
/// Gold went into the piggy bank.
struct PiggyBankRewardEarnedGiven : Signal<OldRewardSignalMeta> {};
/// Request: queue a run of the pending reward animations.
struct EnqueueRunRewards : Signal<> {};
/// Request: run the pending reward animations now.
struct InstantRunRewards : Signal<> {};
struct RewardsClaimed : Signal<> {};

/// Requests a grant and, if anything was granted, confirms it.
void EarnAndConfirm(const ConsumableRewardSignalMeta& meta, const DiffInfo& diff);

}  // namespace od
