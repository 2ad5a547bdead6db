#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` at namespace scope together with the table of its names, so the two cannot drift apart.
/// Values are decimal literals, or left out to count on from the one before.
///
///     OD_ENUM(CountType, Amount = 0, Infinite = 1);
#define OD_ENUM(Name, ...)                                         \
    enum class Name : int { __VA_ARGS__ };                         \
    [[maybe_unused]] inline const ::od::EnumTable& TableOf(Name) { \
        static const ::od::EnumTable table(#__VA_ARGS__);          \
        return table;                                              \
    }                                                              \
    static_assert(true)

namespace od {

class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value = 0;
    };

    /// `declaration` is the text between an enumeration's braces and must outlive the table.
    explicit EnumTable(std::string_view declaration);

    std::span<const Entry> Entries() const { return _entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;
    std::string NameOrNumber(int value) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    TableOf(value);
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return TableOf(value).NameOrNumber(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto* entry = TableOf(E{}).Find(name);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return TableOf(value).Find(static_cast<int>(value)) != nullptr;
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : TableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace od
