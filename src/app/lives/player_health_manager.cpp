#include "app/lives/player_health_manager.hpp"

#include <cmath>
#include <utility>

#include "app/lives/player_health_remote_configs.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

using Configs = PlayerHealthRemoteConfigs;

PlayerHealth& Lives() {
    return GlobalSaveData::Health;
}

DateTime Now() {
    return sdk::TimeManager::GetSystemTime();
}

double WholeSeconds(TimeSpan span) {
    return std::trunc(TotalSeconds(span));
}

double SecondsSinceLastGain() {
    return WholeSeconds(Now() - Lives().PlayerHealthLastGained);
}

/// Why the timer grants a life; only such a grant moves the refill clock.
const DiffInfo kRenewal{DiffReason::health, DiffReasonAction::health_renew};

ConsumableRewardSignalMeta QuietLives(int count) {
    return ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Health, count});
}

}  // namespace

void PlayerHealthManager::OnRemoteConfigLoaded() {
    Restart(_timer, HealthTimer());
}

std::int64_t PlayerHealthManager::CurrentHealth() const {
    return Lives().Amount();
}

bool PlayerHealthManager::IsPlayerMaxHealth() const {
    return CurrentHealth() >= Configs::Cap();
}

bool PlayerHealthManager::IsPlayerUnlimitedHealth() const {
    return Lives().IsInfinite();
}

bool PlayerHealthManager::PlayerHasHealthOrUnlimited() const {
    return Lives().CanUse(1);
}

DateTime PlayerHealthManager::InfiniteExpirationDate() const {
    return Lives().InfiniteExpirationDate();
}

int PlayerHealthManager::UnlimitedRemainingTime() const {
    return RoundToInt(WholeSeconds(InfiniteExpirationDate() - Now()));
}

int PlayerHealthManager::RemainingTime() const {
    return RoundToInt(Configs::CooldownSeconds() - SecondsSinceLastGain());
}

DateTime PlayerHealthManager::NextHealthDate() const {
    return Lives().PlayerHealthLastGained.AddSeconds(Configs::CooldownSeconds());
}

int PlayerHealthManager::GetRemainingSecondsToGainAllHealth() const {
    const bool nextLifeCounts = GlobalSaveData::isGameplayFinished || Lives().IsGameplayStartedWithUnlimitedHealth;
    const double furtherLives = Configs::Cap() - static_cast<double>(CurrentHealth()) - (nextLifeCounts ? 1 : 0);
    return RoundToInt(RemainingTime() + furtherLives * Configs::CooldownSeconds());
}

bool PlayerHealthManager::RenewPlayerHealth(int amount, const DiffInfo& diff) {
    if (Lives().Add(amount, diff) <= 0) return false;
    DateTime& clock = Lives().PlayerHealthLastGained;
    if (IsPlayerMaxHealth()) {
        clock = Now();
    } else if (diff == kRenewal) {
        // Moving on by whole cooldowns lets the time left over count towards the next life. A gift, a purchase or a
        // reward was not paid for with waiting, so it leaves the clock where it is.
        clock = clock.AddSeconds(static_cast<double>(amount) * Configs::CooldownSeconds());
    }
    return true;
}

bool PlayerHealthManager::OnRequestInfinitePlayerHealth(int minutes, const DiffInfo& diff) {
    return Lives().AddInfiniteMinutes(minutes, diff);
}

void PlayerHealthManager::GiveBackUsedHealthInGame(const DiffInfo& diff) {
    if (IsPlayerUnlimitedHealth()) return;
    Lives().Add(1, diff);
    Send<ConsumableEarnedGiven>(QuietLives(1), diff);
}

void PlayerHealthManager::RefillPlayerHealth(const DiffInfo& diff) {
    const int added = Lives().Add(Configs::Cap(), diff);
    Send<ConsumableEarnedGiven>(QuietLives(added), diff);
}

Routine PlayerHealthManager::HealthTimer() {
    bool wasInfinite = false;
    while (true) {
        const bool isInfinite = IsPlayerUnlimitedHealth();
        if (std::exchange(wasInfinite, isInfinite) && !isInfinite) Send<UnlimitedHealthTimedOut>();
        if (!isInfinite) GrantDueLives();
        // Never sleeps until a date: the device's clock runs on while the game is suspended.
        co_await RealSeconds(isInfinite ? std::min(UnlimitedRemainingTime(), 1) : 1);
    }
}

void PlayerHealthManager::GrantDueLives() const {
    if (IsPlayerMaxHealth()) {
        // The first life after a spend is then a full cooldown away. Not worth a write every second: nothing waits on
        // the clock until a life is spent, and the spend saves it.
        Lives().PlayerHealthLastGained = Now();
        return;
    }
    const double missing = Configs::Cap() - static_cast<double>(CurrentHealth());
    const int due = RoundToInt(std::min(std::trunc(SecondsSinceLastGain() / Configs::CooldownSeconds()), missing));
    if (due > 0) EarnAndConfirm(QuietLives(due), kRenewal);
}

}  // namespace od
