#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/events/record_format.hpp"

namespace od::analytics {

/// Joins an event and its user data under "event_data" of the container. The records must outlive the builder.
class EventBuilder {
public:
    explicit EventBuilder(AnalyticData container) : _containerData(container) {}

    /// The event's own record comes first; where a later one has the same member, the later one's value holds.
    EventBuilder& AddEventData(AnalyticData data);
    /// Nothing while no record was added. Throws `RecordError`.
    std::optional<std::string> ToJson() const;

private:
    AnalyticData _containerData;
    std::vector<AnalyticData> _datas;
};

}  // namespace od::analytics
