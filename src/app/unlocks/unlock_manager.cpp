/*
 * Keeps a list of locked features and tests their rules against the player's current amounts.
 * Signals drive it: a registration tests one feature, while confirmed progress and midnight test
 * the whole list. A feature leaves the list when it is unlocked, or when it is found already
 * unlocked or unavailable.
 */
#include "app/unlocks/unlock_manager.hpp"

#include <algorithm>

#include "app/saves/global_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/time_manager_helper.hpp"

namespace od {

void UnlockManager::OnCreate() {
    Listen<ProgressEarnedGiven>([this] { CheckAll(); });
    Listen<AddUnlockable>([this](IUnlockable* unlockable) {
        // Added before the check, because the check is what takes it out again.
        _unlockables.push_back(unlockable);
        CheckUnlockable(unlockable);
    });
    Listen<Midnight>([this] { CheckAll(); });
}

int UnlockManager::GetCurrentAmount(UnlockConditionType type) const {
    switch (type) {
        case UnlockConditionType::Level: return GlobalSaveData::Level.AmountAsInt();
        case UnlockConditionType::Star: return GlobalSaveData::Star.AmountAsInt();
        case UnlockConditionType::Day: return TimeManagerHelper::CurrentDayIndex();
        case UnlockConditionType::Fruit: return GlobalSaveData::Fruit.AmountAsInt();
        case UnlockConditionType::Score: return _bestScore();
        case UnlockConditionType::ProgressLevel: return GlobalSaveData::ProgressLevel.AmountAsInt();
    }
    // Reached by a type number outside the enum, which then counts as 0 and fails any positive
    // count.
    return 0;
}

void UnlockManager::CheckAll() {
    // Unlocking one feature may register another, or grant progress and so start this again.
    for (IUnlockable* unlockable : std::vector(_unlockables)) {
        // The loop runs over a copy, so an entry may have been removed by a nested run; it is
        // looked up before it is used.
        if (std::ranges::find(_unlockables, unlockable) != _unlockables.end()) CheckUnlockable(unlockable);
    }
}

void UnlockManager::CheckUnlockable(IUnlockable* unlockable) {
    if (!unlockable->Locked() || !unlockable->Available()) {
        std::erase(_unlockables, unlockable);
    } else if (const auto rule = unlockable->UnlockConditions(); rule && Holds(*rule)) {
        // Removed before `Unlock`, so that a check started from within it does not unlock the
        // feature twice.
        std::erase(_unlockables, unlockable);
        unlockable->Unlock();
    }
}

bool UnlockManager::Holds(const UnlockConditionsToBeOrd& rule) const {
    const auto isMet = [this](const UnlockCondition& condition) {
        return condition.count < 0 || GetCurrentAmount(condition.type) >= condition.count;
    };
    // One group that holds in full is enough. A rule without groups never holds, while a group
    // without conditions always does.
    return std::ranges::any_of(rule.any, [&](const auto& group) { return std::ranges::all_of(group.all, isMet); });
}

}  // namespace od
