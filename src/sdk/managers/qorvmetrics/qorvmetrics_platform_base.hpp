#pragma once

#include <string>
#include <utility>

#include "analytics/events/event_data.hpp"
#include "analytics/events/global_data.hpp"
#include "analytics/events/session_data.hpp"
#include "analytics/events/user_data.hpp"
#include "engine/scene/scope.hpp"

namespace od::sdk {

/// The way to the analytics client; see `analytics::Qorvmetrics` for the operations. By default they do nothing.
class QorvmetricsPlatformBase : public Scope {
public:
    bool IsInitialized() const { return _isInitialized; }
    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void SetLogLevel(LogLevel /*level*/) {}

    virtual void SetUserData(const analytics::SharedUserData& /*full*/, const analytics::SharedUserData& /*lite*/) {}
    virtual void SetUsername(const std::string& /*username*/) {}
    virtual void AddOrUpdateAbTestData(const analytics::ABTestData& /*test*/) {}

    virtual void SendEvent(analytics::AnalyticData /*data*/) {}
    virtual void SendLevelEvent(const analytics::LevelData& /*data*/) {}
    virtual void SendConsentEvent(const analytics::ConsentData& /*data*/) {}
    virtual void SendSessionEvent(const analytics::SessionData& /*data*/) {}
    virtual void SendSignUpEvent(bool /*isReferred*/, const std::string& /*referenceToken*/) {}

    Event<> OnInitializeFinished;

protected:
    /// Only the first call counts.
    void InitializeFinished() {
        if (!std::exchange(_isInitialized, true)) OnInitializeFinished.Raise();
    }

private:
    bool _isInitialized = false;
};

}  // namespace od::sdk
