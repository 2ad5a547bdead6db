#pragma once

#include "app/items/item.hpp"

namespace od {

/// The lives. Their cap is a remote value rather than the item's maximum, and none is spent while they are unlimited.
class PlayerHealth final : public InfiniteConsumableItem {
public:
    explicit PlayerHealth(std::int64_t amount);

    int Add(int increase, const DiffInfo& diff) override;
    bool CanUse(std::int64_t count) const override { return IsInfinite() || Amount() >= count; }
    bool Use(std::int64_t count, const DiffInfo& diff) override;

    /// Local time; the next life is due one cooldown after it.
    DateTime PlayerHealthLastGained;
    bool IsGameplayStartedWithUnlimitedHealth = false;

    OD_JSON_FIELDS(PlayerHealthLastGained, IsGameplayStartedWithUnlimitedHealth,
                   StoredAs("infiniteExpirationDate", _infiniteExpirationDate), StoredAs("amount", _amount),
                   StoredAs("maxAmount", _maxAmount));
};

}  // namespace od
