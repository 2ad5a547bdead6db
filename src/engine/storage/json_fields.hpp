#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/data.hpp"
#include "engine/core/date_time.hpp"

/// Lists, in a public part of a record, the fields that `ToJson` writes and `ReadJson` reads. A field's name is its
/// key; `StoredAs` gives it another. A derived record lists its base's fields too.
///
///     struct Mission {
///         int goal = 0;
///         std::vector<Reward> rewards;
///         OD_JSON_FIELDS(goal, rewards, StoredAs("done", _isDone));
///     };
#define OD_JSON_FIELDS(...)                                  \
    void VisitJsonFields(auto&& visit) {                     \
        ::od::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__); \
    }                                                        \
    void VisitJsonFields(auto&& visit) const {               \
        ::od::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__); \
    }                                                        \
    static_assert(true)

namespace od {

template <class T>
struct RenamedField {
    std::string_view key;
    T& value;
};

/// In a list of fields: stores `field` under `key` rather than under its name.
template <class T>
RenamedField<T> StoredAs(std::string_view key, T& field) {
    return {key, field};
}

namespace json_detail {

/// Removes the first entry from the text of a list of fields and answers it.
std::string_view TakeName(std::string_view& names);

void Write(std::string& out, bool value);
void Write(std::string& out, std::int64_t value);
void Write(std::string& out, float value);
void Write(std::string& out, double value);
void Write(std::string& out, std::string_view value);
void Write(std::string& out, DateTime value);
void Write(std::string& out, Vec2 value);
/// Starts the next entry of the list or object that is being written.
void Separate(std::string& out);
void WriteKey(std::string& out, std::string_view key);

DateTime ReadDate(const Data& data);
/// The member of an object, also when it is null.
std::optional<Data> FindMember(const Data& object, std::string_view key);
Data KeyAsData(std::string_view key);

template <class T>
concept Record = requires(T& value) {
    value.VisitJsonFields([](std::string_view, auto&) {});
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace json_detail

/// Calls `visit(key, field)` for each field; `names` is the source text of `fields`.
template <class... Fields>
void VisitFields(auto& visit, std::string_view names, Fields&&... fields) {
    const auto visitOne = [&](auto& field) {
        const std::string_view name = json_detail::TakeName(names);
        if constexpr (requires { []<class T>(RenamedField<T>&) {}(field); }) {
            visit(field.key, field.value);
        } else {
            visit(name, field);
        }
    };
    (visitOne(fields), ...);
}

template <class T>
std::string ToJson(const T& value);

/// Appends compact JSON. Knows numbers, texts, enumerations (as numbers), `DateTime` (ISO 8601), `TimeSpan` (ticks),
/// `Vec2`, records with `OD_JSON_FIELDS`, and optionals, lists, sets and maps of these.
template <class T>
void WriteJson(std::string& out, const T& value) {
    using namespace json_detail;
    if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
        Write(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, TimeSpan>) {
        Write(out, value.count());
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        Write(out, std::string_view(value));
    } else if constexpr (kIsOptional<T>) {
        value ? WriteJson(out, *value) : void(out += "null");
    } else if constexpr (Record<T>) {
        out += '{';
        value.VisitJsonFields([&out](std::string_view key, const auto& field) {
            WriteKey(out, key);
            WriteJson(out, field);
        });
        out += '}';
    } else if constexpr (requires { typename T::mapped_type; }) {
        out += '{';
        for (const auto& [key, item] : value) {
            if constexpr (std::same_as<typename T::key_type, std::string>) {
                WriteKey(out, key);
            } else {
                WriteKey(out, ToJson(key));
            }
            WriteJson(out, item);
        }
        out += '}';
    } else if constexpr (requires { value.begin(); }) {
        out += '[';
        for (const typename T::value_type& item : value) {
            Separate(out);
            WriteJson(out, item);
        }
        out += ']';
    } else {
        Write(out, value);  // an error here: the type needs OD_JSON_FIELDS
    }
}

template <class T>
std::string ToJson(const T& value) {
    std::string text;
    WriteJson(text, value);
    return text;
}

template <class T>
T FromJson(const Data& data);

/// Reads what `WriteJson` wrote into `value`; a record's fields that are absent keep what they hold, and null empties
/// a text or a collection. Throws `DataError`.
template <class T>
void ReadJson(const Data& data, T& value) {
    using namespace json_detail;
    if constexpr (std::is_enum_v<T> && !NamedEnum<T>) {
        value = static_cast<T>(data.As<int>());
    } else if constexpr (std::same_as<T, TimeSpan>) {
        value = TimeSpan(data.As<std::int64_t>());
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ReadDate(data);
    } else if constexpr (std::same_as<T, std::string>) {
        value = data.IsNull() ? std::string() : data.As<std::string>();
    } else if constexpr (kIsOptional<T>) {
        value = data.IsNull() ? T() : T(FromJson<typename T::value_type>(data));
    } else if constexpr (Record<T>) {
        value.VisitJsonFields([&data](std::string_view key, auto& field) {
            if (const auto member = FindMember(data, key)) ReadJson(*member, field);
        });
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        if (data.IsNull()) return;
        for (const auto& [key, item] : data.Members()) {
            ReadJson(item, value[FromJson<typename T::key_type>(KeyAsData(key))]);
        }
    } else if constexpr (requires { value.begin(); }) {
        value.clear();
        if (data.IsNull()) return;
        for (const Data& item : data.Items()) value.insert(value.end(), FromJson<typename T::value_type>(item));
    } else {
        value = data.As<T>();
    }
}

template <class T>
T FromJson(const Data& data) {
    T value{};
    ReadJson(data, value);
    return value;
}

}  // namespace od
