#pragma once

#include <cstdint>
#include <limits>

#include "app/items/diff_info.hpp"
#include "app/items/item_types.hpp"
#include "engine/core/date_time.hpp"
#include "engine/scene/event.hpp"
#include "engine/storage/json_fields.hpp"

namespace od {

/// Something the player owns a number of. Grants and spends answer what they did and report it with `ItemDiff`.
/// Outside the app core, ask for a change with `ConsumableEarned`, `ConsumableConsumed` or `ProgressEarned`.
class ItemBase {
public:
    static constexpr std::int64_t kNoMaximum = std::numeric_limits<std::int64_t>::max();

    virtual ~ItemBase() = default;

    std::int64_t Amount() const { return _amount; }
    /// Stops at the ends of `int`.
    int AmountAsInt() const;
    void SetAmount(std::int64_t amount);
    std::int64_t MaxAmount() const { return _maxAmount; }
    void SetMaxAmount(std::int64_t maxAmount);

    bool CanAdd(int addition) const;
    /// As much of `addition` as fits under the maximum.
    int GetAddableAmount(int addition) const;
    /// Answers the amount added. A negative addition lowers the amount without a report.
    virtual int Add(int addition, const DiffInfo& diff);

    /// Raised whenever a stored member is written, changed or not.
    Event<> PropertyChanged;

    OD_JSON_FIELDS(StoredAs("amount", _amount), StoredAs("maxAmount", _maxAmount));

protected:
    ItemBase(DiffItemId id, DiffItemType kind, std::int64_t amount, std::int64_t maxAmount)
        : _amount(amount), _maxAmount(maxAmount), _id(id), _kind(kind) {}

    void Report(const DiffInfo& diff, std::int64_t change, DiffType type) const;

    std::int64_t _amount;
    std::int64_t _maxAmount;

private:
    DiffItemId _id;
    DiffItemType _kind;
};

class ConsumableItem : public ItemBase {
public:
    ConsumableItem(ConsumableItemType type, std::int64_t amount, std::int64_t maxAmount = kNoMaximum);

    ConsumableItemType ItemType() const { return _type; }
    virtual bool CanUse(std::int64_t count) const { return Amount() >= count; }
    /// False, changing nothing, when the player has too few.
    virtual bool Use(std::int64_t count, const DiffInfo& diff);

private:
    ConsumableItemType _type;
};

class ProgressItem : public ItemBase {
public:
    ProgressItem(ProgressItemType type, std::int64_t amount);

    ProgressItemType ItemType() const { return _type; }
    void Reset() { SetAmount(0); }

private:
    ProgressItemType _type;
};

/// A consumable that can also be had without limit for a while.
class InfiniteConsumableItem : public ConsumableItem {
public:
    InfiniteConsumableItem(ConsumableItemType type, std::int64_t amount);

    /// Local time.
    DateTime InfiniteExpirationDate() const { return _infiniteExpirationDate; }
    bool IsInfinite() const;
    /// Starts or extends the unlimited time; true when there now is more of it.
    bool AddInfiniteMinutes(int minutes, const DiffInfo& diff);

protected:
    DateTime _infiniteExpirationDate;
};

}  // namespace od
