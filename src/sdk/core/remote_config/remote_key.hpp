#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.hpp"

/// Declares one key of a remote-configuration class: a plain static field that is also a row of the class's table.
/// The key is the field's name; what follows is its default, or the elements of a default array.
///
///     struct WheelRemoteConfig {
///         OD_REMOTE_KEY(bool, IsWheelActive, true);
///         OD_REMOTE_KEY(std::string, WheelRewards);
///         OD_REMOTE_KEY(std::vector<int>, WheelPrices, 100, 200, 400);
///     };
///
/// Add the class to src/game/register_remote_configs.cpp and read `WheelRemoteConfig::IsWheelActive`. A remote value
/// can be anything its type holds (a float is always finite). A number with which the game cannot be played is held to
/// a range declared with the key; a value outside it is logged and the default is used:
///
///     OD_REMOTE_KEY_WITHIN(int, MaxPlayerHealth, 1, 100, 5);
///
/// A text that the game reads as a record names a check, which throws `std::invalid_argument` for a text that it
/// cannot use; such a text is refused like any other that does not fit:
///
///     OD_REMOTE_KEY_CHECKED(std::string, WheelUnlockConditionsJson, UnlockConditionsToBeOrd::Check, "...");
#define OD_REMOTE_KEY(Type, Name, ...) OD_REMOTE_KEY_ROW(Type, Name, ::od::sdk::RemoteKey(#Name, Name), __VA_ARGS__)
#define OD_REMOTE_KEY_WITHIN(Type, Name, Least, Most, ...)                                                   \
    OD_REMOTE_KEY_ROW(                                                                                       \
        Type, Name,                                                                                          \
        ::od::sdk::RemoteKey(#Name, Name, ::od::sdk::RemoteRange::Of<Type>(Least, Most, Type{__VA_ARGS__})), \
        __VA_ARGS__)
#define OD_REMOTE_KEY_CHECKED(Type, Name, Check, ...) \
    OD_REMOTE_KEY_ROW(Type, Name, ::od::sdk::RemoteKey(#Name, Name, Check), __VA_ARGS__)
#define OD_REMOTE_KEY_ROW(Type, Name, Key, ...)                                              \
    static inline Type Name{__VA_ARGS__};                                                    \
    static ::od::sdk::RemoteKeyOnLine<__LINE__> LastKeyUpTo(::od::sdk::KeyLine<__LINE__>*) { \
        return {Key};                                                                        \
    }                                                                                        \
    static_assert(__LINE__ <= ::od::sdk::kLastKeyLine, "declare the class nearer to the top of its file")

namespace od::sdk {

OD_ENUM(RemoteKeyType, Bool, Int, Long, Float, Double, Text, Enum, BoolArray, IntArray, FloatArray, TextArray);

/// The top of a range that only keeps a count from going negative.
inline constexpr int kNoMost = std::numeric_limits<int>::max();

/// The values, both ends included, with which a number can be played, and the default that replaces any other.
struct RemoteRange {
    /// The ends in the key's own type, so that they are shown as declared: 0.01 for a float, and `kNoMost` as no top.
    template <class Number>
    static RemoteRange Of(auto least, auto most, Number fallback) {
        const auto low = static_cast<Number>(least);
        const auto high = static_cast<Number>(most);
        const bool hasTop = static_cast<double>(high) < kNoMost;
        return {static_cast<double>(low), hasTop ? static_cast<double>(high) : std::numeric_limits<double>::infinity(),
                static_cast<double>(fallback), Show(low), hasTop ? Show(high) : std::string()};
    }

    double least;
    double most;
    double fallback;
    std::string leastText;
    /// Empty when the range has no top.
    std::string mostText;

private:
    static std::string Show(double value);
    static std::string Show(float value);
    static std::string Show(std::int64_t value);
    static std::string Show(int value) { return Show(static_cast<std::int64_t>(value)); }
};

/// Throws `std::invalid_argument`, saying why, for a text that cannot be used.
using RemoteTextCheck = void (*)(std::string_view text);

/// A key's name and the static field that holds its value.
class RemoteKey {
public:
    /// Stands between the elements of an array's text.
    static constexpr char kArraySeparator = '_';

    RemoteKey(const char* name, bool& field) : RemoteKey(name, RemoteKeyType::Bool, &field) {}
    RemoteKey(const char* name, int& field) : RemoteKey(name, RemoteKeyType::Int, &field) {}
    RemoteKey(const char* name, std::int64_t& field) : RemoteKey(name, RemoteKeyType::Long, &field) {}
    RemoteKey(const char* name, float& field) : RemoteKey(name, RemoteKeyType::Float, &field) {}
    RemoteKey(const char* name, double& field) : RemoteKey(name, RemoteKeyType::Double, &field) {}
    RemoteKey(const char* name, std::string& field) : RemoteKey(name, RemoteKeyType::Text, &field) {}
    RemoteKey(const char* name, std::vector<bool>& field) : RemoteKey(name, RemoteKeyType::BoolArray, &field) {}
    RemoteKey(const char* name, std::vector<int>& field) : RemoteKey(name, RemoteKeyType::IntArray, &field) {}
    RemoteKey(const char* name, std::vector<float>& field) : RemoteKey(name, RemoteKeyType::FloatArray, &field) {}
    RemoteKey(const char* name, std::vector<std::string>& field) : RemoteKey(name, RemoteKeyType::TextArray, &field) {}
    template <NamedEnum E>
    RemoteKey(const char* name, E& field) : RemoteKey(name, RemoteKeyType::Enum, &field, &TableOf(field)) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> &&
        (!std::is_same_v<Number, bool>)RemoteKey(const char* name, Number& field, RemoteRange range)
        : RemoteKey(name, field) {
        _range = std::move(range);
    }
    RemoteKey(const char* name, std::string& field, RemoteTextCheck check) : RemoteKey(name, field) { _check = check; }

    std::string_view Name() const { return _name; }
    RemoteKeyType Type() const { return _type; }
    /// Nothing for a key that any value of its type fits.
    const std::optional<RemoteRange>& Range() const { return _range; }

    /// The field's value as a remote service holds it: "1" or "0" for a bool, a number for an enumeration.
    std::string Text() const;
    /// Sets the field from such a text. Throws `std::invalid_argument`, leaving the field alone, when it does not fit:
    /// for a bool, anything but the usual words for true and false, the empty text included; for a checked text, what
    /// its check refuses. A number outside the key's range is logged, and the field takes the default.
    void Assign(std::string_view text) const;

private:
    RemoteKey(const char* name, RemoteKeyType type, void* field, const EnumTable* enumNames = nullptr)
        : _name(name), _type(type), _field(field), _enumNames(enumNames) {}
    void KeepWithinRange() const;

    const char* _name;
    RemoteKeyType _type;
    void* _field;
    const EnumTable* _enumNames;
    std::optional<RemoteRange> _range;
    RemoteTextCheck _check = nullptr;
};

// How a class lists its keys without a static initialiser: each key adds an overload for its own source line, and every
// line converts to the lines above it, so overload resolution finds the nearest key at or above any line.

inline constexpr int kLastKeyLine = 400;

template <int Line>
struct KeyLine : KeyLine<Line - 1> {};
template <>
struct KeyLine<0> {};

template <int Line>
struct RemoteKeyOnLine {
    static constexpr int kLine = Line;
    RemoteKey key;
};

}  // namespace od::sdk
