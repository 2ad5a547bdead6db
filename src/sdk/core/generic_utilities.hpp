#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace od::sdk {

/// Removes every Unicode white-space character.
std::string RemoveWhitespace(std::string_view text);

/// "a, b, c".
std::string JoinWithCommas(std::span<const std::string> items);

/// False when the map already held this value under the key.
template <class Map>
bool AddOrUpdateWithChangeCheck(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    const auto [entry, added] = map.try_emplace(key, value);
    return added || std::exchange(entry->second, value) != value;
}

}  // namespace od::sdk
