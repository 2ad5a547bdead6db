/*
 * Builds one event's JSON text from a container record and the records added to it. The added
 * records are merged in order, a few members are lifted to the top level, and the rest goes under
 * "event_data".
 */
#include "analytics/events/event_builder.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>

namespace od::analytics {
namespace {

/// Objects merge by key and lists by position.
void Merge(Json& target, Json& source) {
    // A null in the source leaves the target's value alone, and a value of another kind replaces
    // it.
    if (target.is_object() && source.is_object()) {
        for (auto& [key, value] : source.get_ref<Json::object_t&>()) {
            if (!value.is_null()) Merge(target[key], value);
        }
    } else if (target.is_array() && source.is_array()) {
        // Indexing past the end grows the target with nulls, so [1, 2] merged with [null, 5, 6]
        // gives [1, 5, 6].
        for (std::size_t index = 0; index < source.size(); ++index) Merge(target[index], source[index]);
    } else if (!source.is_null()) {
        target = std::move(source);
    }
}

void MoveField(Json& from, Json& to, const std::string& name) {
    const auto field = from.find(name);
    if (field == from.end()) return;
    to[name] = std::move(*field);
    from.erase(field);
}

}  // namespace

EventBuilder& EventBuilder::AddEventData(AnalyticData data) {
    const auto isSame = [&](const AnalyticData& added) { return added.IsSameRecord(data); };
    if (std::ranges::none_of(_datas, isSame)) _datas.push_back(data);
    return *this;
}

std::optional<std::string> EventBuilder::ToJson() const {
    if (_datas.empty()) return std::nullopt;
    Json event = _datas.front().ToJObject();
    for (const AnalyticData& data : _datas | std::views::drop(1)) {
        Json further = data.ToJObject();
        Merge(event, further);
    }
    Json top = _containerData.ToJObject();
    // These must leave the event before it is moved into the container; a name the event lacks
    // keeps the container's own value.
    for (const char* name : {"user_data_app_name", "user_data_version", "event_name", "event_schema_version"}) {
        MoveField(event, top, name);
    }
    top["event_data"] = std::move(event);
    return CompactText(top);
}

}  // namespace od::analytics
