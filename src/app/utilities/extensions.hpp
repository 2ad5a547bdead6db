#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "sdk/core/identity/utils.hpp"

namespace od {

/// The value's name as analytics wants it: "pre_rating_popup".
template <NamedEnum E>
std::string ToSnakeCaseString(E value) {
    return sdk::Utils::ToSnakeCase(EnumName(value));
}

/// Whether the mask `values` has every bit of `value`.
template <class E>
bool IsIn(E values, E value) {
    return (static_cast<int>(values) & static_cast<int>(value)) == static_cast<int>(value);
}

std::vector<std::string> NamesInMask(const EnumTable& table, int mask);

/// The names of the values that share a bit with `mask`, lowest value first.
template <NamedEnum E>
std::vector<std::string> ToNames(E mask) {
    return NamesInMask(TableOf(mask), static_cast<int>(mask));
}

/// "A,C".
template <NamedEnum E>
std::string ToNamesStr(E mask) {
    std::string text;
    for (const std::string& name : ToNames(mask)) text += (text.empty() ? "" : ",") + name;
    return text;
}

/// An English noun as it stands after `number`. Not for the player's texts, which are terms.
std::string EngPluralize(std::string_view noun, int number);

template <class T>
std::vector<T> GetRowCopy(const std::vector<std::vector<T>>& rows, std::size_t row) {
    return rows.at(row);
}

template <class T>
std::vector<T> GetColumnCopy(const std::vector<std::vector<T>>& rows, std::size_t column) {
    std::vector<T> cells;
    for (const auto& row : rows) cells.push_back(row.at(column));
    return cells;
}

}  // namespace od
