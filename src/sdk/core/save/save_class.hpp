#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/storage/json_fields.hpp"

/// Makes a class of static fields a save class. `qualifiedName` is part of its record's id and `mode` is Local or
/// Synced; then come the saved fields. A field's name is its stored key and its initialiser is its default, so
/// renaming the class's text or a field orphans what players have stored. Any type that `WriteJson` knows will do.
///
///     struct WheelSaveData : AAutoSaveData<WheelSaveData> {
///         static inline int spinCount = 0;              // written with the class's next save
///         static inline Auto<bool> isUnlocked = false;  // an assignment asks for a save
///         static inline Later<int> secondsSpun = 0;     // unseen by the player: waits for the class's next save
///
///         OD_SAVE_CLASS("Game.Modules.Wheel.WheelSaveData", Local, spinCount, isUnlocked);
///     };
///
/// Add the class to src/game/register_saves.cpp. It may also declare, as public static members:
/// - `void SetInitialValues()`, which runs once before its first load, to take defaults from `Preferences`;
/// - `void OnRestored()`, which runs after its values were restored from the cloud;
/// - `SaveFieldType SaveFieldTypeOf(std::string_view key)`, when its fields differ in mode;
/// - `std::string_view kCustomKeyName` and `kDatabaseName`, in place of the qualified name and "default".
#define OD_SAVE_CLASS(qualifiedName, mode, ...)                                                                 \
    static constexpr std::string_view kQualifiedName = qualifiedName;                                           \
    [[maybe_unused]] static constexpr ::od::sdk::SaveFieldType kSaveFieldType = ::od::sdk::SaveFieldType::mode; \
    static void VisitSavedFields(auto&& visit) {                                                                \
        ::od::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__);                                                    \
    }                                                                                                           \
    static_assert(true)

namespace od::sdk {

/// A synced value is also mirrored into the cloud database while synchronisation runs.
enum class SaveFieldType { Local = 0, Synced = 1 };

/// A saved field that calls `Owner::HandleValueChange()` whenever it is written. It reads as a `T`; use `*field` or
/// `field->` where no conversion happens by itself.
template <class T, class Owner>
class AutoSaved {
public:
    AutoSaved() = default;
    template <std::convertible_to<T> Initial>
    AutoSaved(Initial&& initial) : _value(std::forward<Initial>(initial)) {}
    /// `auto copy = Class::field` would be a field that announces and is never saved: write `*Class::field`.
    AutoSaved(const AutoSaved&) = delete;

    operator const T&() const { return _value; }
    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

    AutoSaved& operator=(const AutoSaved& other) { return Set(other._value); }
    template <class Value = T>
    requires std::convertible_to<Value, T> AutoSaved& operator=(Value&& value) {
        return Set(std::forward<Value>(value));
    }
    AutoSaved& operator+=(const T& amount) { return Set(_value + amount); }
    AutoSaved& operator-=(const T& amount) { return Set(_value - amount); }
    AutoSaved& operator++() { return *this += 1; }
    AutoSaved& operator--() { return *this -= 1; }

    /// For a change in place, within this frame: `claimedDays.Edit().push_back(day)`.
    T& Edit() {
        Owner::HandleValueChange();
        return _value;
    }
    /// For a change that is to wait for the class's next save.
    T& Quietly() { return _value; }

private:
    AutoSaved& Set(T value) {
        _value = std::move(value);
        Owner::HandleValueChange();
        return *this;
    }

    T _value{};
};

/// A saved field whose changes the player does not see, such as the time played. It never asks for a save of its own,
/// which would cost a commit each time it changes: it is written with its class's next save, and at pause and quit.
template <class T>
class SavedLater {
public:
    SavedLater() = default;
    template <std::convertible_to<T> Initial>
    SavedLater(Initial&& initial) : _value(std::forward<Initial>(initial)) {}
    SavedLater(const SavedLater&) = delete;

    operator const T&() const { return _value; }
    const T& operator*() const { return _value; }

    template <class Value = T>
    requires std::convertible_to<Value, T> SavedLater& operator=(Value&& value) {
        _value = std::forward<Value>(value);
        return *this;
    }

    T& Quietly() { return _value; }

private:
    T _value{};
};

}  // namespace od::sdk
