/*
 * Builds a table of names and values from the text of an enum's declaration, and searches it in
 * either direction.
 */
#include "engine/core/enum_names.hpp"

#include <algorithm>

#include "engine/core/strings.hpp"

namespace od {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view enumerator : Split(declaration, ',')) {
        const auto sides = Split(enumerator, '=');
        // Skips the empty piece that a trailing comma leaves.
        if (Trim(sides[0]).empty()) continue;
        // Numbers as C++ does: "A, B = 5, C" gives 0, 5 and 6. An initializer that is not a plain
        // number throws here.
        if (sides.size() > 1) next = ParseNumber<int>(Trim(sides[1])).value();
        _entries.push_back({Trim(sides[0]), next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    // When two names share a value, the one declared first is found.
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found == _entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? nullptr : &*found;
}

std::string EnumTable::NameOrNumber(int value) const {
    const Entry* entry = Find(value);
    return entry ? std::string(entry->name) : std::to_string(value);
}

}  // namespace od
