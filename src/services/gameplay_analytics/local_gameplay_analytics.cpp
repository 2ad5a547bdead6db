/*
 * Writes each analytics event as one JSON line with a "category" member that tells the kinds
 * apart. All the events go through `Submit`, which drops them before `Initialize` and while
 * submission is off; nothing is queued for later.
 */
#include "services/gameplay_analytics/local_gameplay_analytics.hpp"

#include "engine/platform/app_info.hpp"

namespace od::services {

void LocalGameplayAnalytics::Initialize() {
    // Has to come before the init line, which `Submit` would otherwise drop.
    _isInitialized = true;
    // The check for an empty list also protects `front()` below. Only the first platform's build
    // is ever used.
    const bool hasOwnBuild = !_settings.usePlayerSettingsBuildNumber && !_settings.platforms.empty();
    const std::string build = hasOwnBuild ? _settings.platforms.front().build : std::string(AppVersion());
    Submit(EventLine({{"category", "init"}, {"userId", _userId}, {"build", build}}));
}

void LocalGameplayAnalytics::NewDesignEvent(const std::string& id, std::optional<float> value,
                                            const EventParameters& fields) {
    Submit(EventLine({{"category", "design"}, {"event", id}}, value, fields));
}

void LocalGameplayAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Submit(EventLine({{"category", "progression"}, {"status", EnumName(status)}, {"progression", progression}}));
}

void LocalGameplayAnalytics::NewAdEvent(const AdEvent& event) {
    EventParameters members{{"category", "ad"},
                            {"action", EnumName(event.action)},
                            {"type", EnumName(event.type)},
                            {"placement", event.placement},
                            {"adUnit", event.adUnit}};
    // Without an error the line has no "error" member at all, rather than an empty one.
    if (event.error) members.emplace_back("error", EnumName(*event.error));
    Submit(EventLine(members));
}

void LocalGameplayAnalytics::Submit(const std::string& line) const {
    if (_isInitialized && _submitsEvents) Record("gameanalytics", line);
}

}  // namespace od::services
