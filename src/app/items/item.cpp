/*
 * Changes the amounts of owned items within their limits and reports the grants and spends that
 * moved something. An amount is stored through `SetAmount`, which raises `PropertyChanged`, before
 * `Report` sends `ItemDiff`, so the report carries the new amount. Unlimited time is a separate
 * expiry date: extending it leaves the amount alone and is reported in minutes.
 */
#include "app/items/item.hpp"

#include <algorithm>

#include "app/items/item_conversions.hpp"
#include "app/signals/item_signals.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

/// Stops at the ends of the range: the operands come from saves and remote values.
std::int64_t Difference(std::int64_t from, std::int64_t taken) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Moves the bound instead of trying the subtraction, since signed overflow is undefined. With
    // `taken` at -5, a `from` above the maximum less 5 stops at the maximum.
    if (taken < 0 && from > Limits::max() + taken) return Limits::max();
    if (taken > 0 && from < Limits::min() + taken) return Limits::min();
    return from - taken;
}

}  // namespace

int ItemBase::AmountAsInt() const {
    return RoundToInt(static_cast<double>(_amount));
}

void ItemBase::SetAmount(std::int64_t amount) {
    _amount = amount;
    PropertyChanged.Raise();
}

void ItemBase::SetMaxAmount(std::int64_t maxAmount) {
    _maxAmount = maxAmount;
    PropertyChanged.Raise();
}

bool ItemBase::CanAdd(int addition) const {
    return Difference(_maxAmount, _amount) >= addition;
}

int ItemBase::GetAddableAmount(int addition) const {
    if (CanAdd(addition)) return addition;
    // The room is smaller than `addition` here, so it fits an `int`. With a maximum of 5 and an
    // amount of 3, adding 4 yields 2; an amount already above the maximum yields 0.
    return static_cast<int>(std::max<std::int64_t>(Difference(_maxAmount, _amount), 0));
}

int ItemBase::Add(int addition, const DiffInfo& diff) {
    const int added = GetAddableAmount(addition);
    // Adds by taking away the negated number, to stop at the same limits. Widening before the
    // negation matters: the lowest `int` has no positive counterpart in 32 bits.
    SetAmount(Difference(_amount, -std::int64_t{added}));
    if (added > 0) Report(diff, added, DiffType::Source);
    return added;
}

void ItemBase::Report(const DiffInfo& diff, std::int64_t change, DiffType type) const {
    Send<ItemDiff>({diff, _id, _kind, change, _amount, type});
}

ConsumableItem::ConsumableItem(ConsumableItemType type, std::int64_t amount, std::int64_t maxAmount)
    : ItemBase(ToDiffItemId(type), DiffItemType::Consumable, amount, maxAmount), _type(type) {}

bool ConsumableItem::Use(std::int64_t count, const DiffInfo& diff) {
    if (!CanUse(count)) return false;
    SetAmount(Difference(Amount(), count));
    // A use of 0 that gets this far has raised `PropertyChanged` but sends no report.
    if (count > 0) Report(diff, -count, DiffType::Sink);
    return true;
}

ProgressItem::ProgressItem(ProgressItemType type, std::int64_t amount)
    : ItemBase(ToDiffItemId(type), DiffItemType::Progress, amount, kNoMaximum), _type(type) {}

InfiniteConsumableItem::InfiniteConsumableItem(ConsumableItemType type, std::int64_t amount)
    : ConsumableItem(type, amount), _infiniteExpirationDate(sdk::TimeManager::GetUnSetTime()) {}

bool InfiniteConsumableItem::IsInfinite() const {
    return sdk::TimeManager::GetSystemTime() < _infiniteExpirationDate;
}

bool InfiniteConsumableItem::AddInfiniteMinutes(int minutes, const DiffInfo& diff) {
    const DateTime now = sdk::TimeManager::GetSystemTime();
    // Running time is extended from its end, lapsed time from now. At 12:00, 30 minutes turn an
    // expiry of 12:20 into 12:50, and one of 11:00 into 12:30.
    _infiniteExpirationDate = std::max(_infiniteExpirationDate, now).AddMinutes(minutes);
    PropertyChanged.Raise();
    Report(diff, minutes, DiffType::Source);
    return minutes > 0 && _infiniteExpirationDate > now;
}

}  // namespace od
