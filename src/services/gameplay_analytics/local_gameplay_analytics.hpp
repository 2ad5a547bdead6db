/*
 * Declares the analytics service that writes to a local record, with its settings, user id and two
 * switches held in memory. Settings and user id are read when `Initialize` writes the init line,
 * so they have to be set before it.
 */
#pragma once

#include "services/gameplay_analytics/gameplay_analytics.hpp"
#include "services/local_service.hpp"

namespace od::services {

/// Records its start and the events in `services/gameanalytics.jsonl`.
class LocalGameplayAnalytics : public GameplayAnalytics, public LocalService {
public:
    Settings& GetSettings() override { return _settings; }
    void Initialize() override;
    void SetEventSubmissionEnabled(bool enabled) override { _submitsEvents = enabled; }
    // Later events do not carry the id, so a change after `Initialize` shows up in no line unless
    // `Initialize` runs again.
    void SetCustomId(const std::string& userId) override { _userId = userId; }

    void NewDesignEvent(const std::string& id, std::optional<float> value, const EventParameters& fields) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void NewAdEvent(const AdEvent& event) override;

private:
    void Submit(const std::string& line) const;

    Settings _settings{.platforms = {{.name = "Android", .gameKey = "local", .secretKey = "local"}}};
    std::string _userId;
    bool _isInitialized = false;
    bool _submitsEvents = true;
};

}  // namespace od::services
