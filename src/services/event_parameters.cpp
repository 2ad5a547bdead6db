/*
 * Turns event parameters into text, either a single plain value or a whole event as a one-line
 * JSON object. `EventLine` builds that object from the member lists that `MembersOf` joins.
 */
#include "services/event_parameters.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/json_fields.hpp"

namespace od::services {
namespace {

std::string MembersOf(const EventParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        const std::string json = std::visit([](const auto& held) { return ToJson(held); }, value);
        // `text` is empty only before the first member, as each one adds at least a colon.
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", ToJson(name), json);
    }
    return text;
}

}  // namespace

std::string TextOf(const EventValue& value) {
    // Handled apart because fmt would print "true" or "false".
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

EventParameters WithDistinctNames(const EventParameters& parameters) {
    EventParameters distinct;
    for (const auto& parameter : parameters) {
        const auto hasItsName = [&](const auto& kept) { return kept.first == parameter.first; };
        if (std::ranges::none_of(distinct, hasItsName)) distinct.push_back(parameter);
    }
    return distinct;
}

std::string EventLine(const EventParameters& members, std::optional<float> value, const EventParameters& parameters) {
    std::string line = '{' + MembersOf(members);
    // This part and the next start with a comma, so `members` must not be empty when either
    // follows.
    if (value) line += R"(,"value":)" + ToJson(*value);
    // A doubled brace prints one brace, so the parameters end up in a nested object.
    if (!parameters.empty()) line += fmt::format(R"(,"parameters":{{{}}})", MembersOf(parameters));
    return line + '}';
}

}  // namespace od::services
