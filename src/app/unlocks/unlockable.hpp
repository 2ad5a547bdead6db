#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"

namespace od {

class Data;

OD_ENUM(UnlockConditionType, Level = 0, Star = 1, Day = 2, Fruit = 3, Score = 4, ProgressLevel = 100);

struct UnlockCondition {
    UnlockConditionType type = UnlockConditionType::Level;
    /// The least value required; a negative one always holds.
    int count = 0;

    static UnlockCondition Read(const Data& data);
    /// For the player: the count, then the type in the current language.
    std::string ToString() const;
};

struct UnlockConditionsToBeAnded {
    std::vector<UnlockCondition> all;

    static UnlockConditionsToBeAnded Read(const Data& data);
};

/// A feature's unlock rule: `{"or":[{"and":[{"type":"0","count":3}]}]}`.
struct UnlockConditionsToBeOrd {
    std::vector<UnlockConditionsToBeAnded> any;

    static UnlockConditionsToBeOrd Read(const Data& data);
    /// Nothing for empty or malformed text.
    static std::optional<UnlockConditionsToBeOrd> FromJson(std::string_view text);
    /// The check of a remote key that holds a rule: the empty text, null and anything but a rule are refused with
    /// `std::invalid_argument`, so that the key keeps its default instead of locking the feature for good.
    static void Check(std::string_view text);
};

/// A feature that stays locked until the player has come far enough. It registers with `AddUnlockable` and announces
/// its own changes with `LockChanged`.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    virtual bool Locked() const = 0;
    /// Switched on remotely, so that it can be unlocked at all.
    virtual bool Available() const = 0;
    virtual std::optional<UnlockConditionsToBeOrd> UnlockConditions() const = 0;
    virtual void Unlock() = 0;
    virtual void Lock() = 0;
};

}  // namespace od
