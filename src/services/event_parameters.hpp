#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace od::services {

using EventValue = std::variant<bool, std::int64_t, float, double, std::string>;
/// What an analytics event carries, by name and in order.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// The same in every language; a bool is "True" or "False".
std::string TextOf(const EventValue& value);
/// Of several with one name, the first stays.
EventParameters WithDistinctNames(const EventParameters& parameters);

/// A line of a local service's record: `members`, then "value" and "parameters" where there are any.
std::string EventLine(const EventParameters& members, std::optional<float> value = {},
                      const EventParameters& parameters = {});

}  // namespace od::services
