#pragma once

#include <cstdint>

#include "app/items/diff_info.hpp"
#include "app/manager.hpp"
#include "engine/core/date_time.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// Refills one life for each cooldown of the device's clock, whether or not the game ran meanwhile, and answers the
/// questions of HUDs, popups and notifications. Dates are local time; lengths are whole seconds.
class PlayerHealthManager final : public Component, public IManager {
public:
    void OnRemoteConfigLoaded() override;

    std::int64_t CurrentHealth() const;
    bool IsPlayerMaxHealth() const;
    bool IsPlayerUnlimitedHealth() const;
    bool PlayerHasHealthOrUnlimited() const;
    DateTime InfiniteExpirationDate() const;
    /// Negative once the unlimited time is over.
    int UnlimitedRemainingTime() const;
    /// Until the next life.
    int RemainingTime() const;
    DateTime NextHealthDate() const;
    int GetRemainingSecondsToGainAllHealth() const;

    /// Adds lives; false when none fitted. The timer's own grants move the refill clock on by as many cooldowns.
    bool RenewPlayerHealth(int amount, const DiffInfo& diff);
    bool OnRequestInfinitePlayerHealth(int minutes, const DiffInfo& diff);
    /// Returns the life that the level took when it started.
    void GiveBackUsedHealthInGame(const DiffInfo& diff);
    /// Fills up to the cap; the caller takes the price.
    void RefillPlayerHealth(const DiffInfo& diff);

private:
    Routine HealthTimer();
    void GrantDueLives() const;

    RoutineHandle _timer;
};

}  // namespace od
