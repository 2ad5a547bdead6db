/*
 * Adds and spends lives, holding each new amount between zero and the remote cap, and reports
 * gains as sources and spends as sinks.
 */
#include "app/lives/player_health.hpp"

#include "app/lives/player_health_remote_configs.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

int WithinCap(double lives) {
    return std::clamp(RoundToInt(lives), 0, PlayerHealthRemoteConfigs::Cap());
}

}  // namespace

PlayerHealth::PlayerHealth(std::int64_t amount)
    : InfiniteConsumableItem(ConsumableItemType::Health, amount),
      PlayerHealthLastGained(sdk::TimeManager::GetUnSetTime()) {}

int PlayerHealth::Add(int increase, const DiffInfo& diff) {
    if (Amount() == PlayerHealthRemoteConfigs::Cap()) return 0;
    const auto before = static_cast<double>(Amount());
    const int after = WithinCap(before + increase);
    SetAmount(after);
    if (increase > 0) Report(diff, increase, DiffType::Source);
    // What fitted rather than what was asked for: with 4 lives and a cap of 5, adding 3 returns 1.
    return RoundToInt(after - before);
}

bool PlayerHealth::Use(std::int64_t count, const DiffInfo& diff) {
    // Tested before the amount, so unlimited play succeeds even with no lives left, and nothing is
    // spent or reported.
    if (IsInfinite()) return true;
    if (Amount() < count) return false;
    SetAmount(WithinCap(static_cast<double>(Amount()) - static_cast<double>(count)));
    if (count > 0) Report(diff, -count, DiffType::Sink);
    return true;
}

}  // namespace od
