/*
 * Passes analytics calls on to a single platform object and keeps no event data or queue of its
 * own. Typed senders for common records funnel into `SendEvent`, while level, consent, session and
 * sign-up events have platform calls of their own. Nothing here checks `IsInitialized` before
 * forwarding, so what happens to an early event is up to the platform.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/events/log_data.hpp"
#include "sdk/core/manager_base.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_platform_base.hpp"

namespace od::sdk {

/// The SDK's side of the maker's own analytics client. It takes events from its creation on.
class QorvmetricsManager final : public ManagerBase {
public:
    using Text = const std::string&;

    QorvmetricsManager();

    /// The client's module is not installed.
    bool IsDummy() const;
    // Turns true when the platform calls `InitializeFinished`, which need not be by the time
    // `Initialize` returns.
    bool IsInitialized() const { return _platform->IsInitialized(); }
    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void SetLogLevel(LogLevel level) { _platform->SetLogLevel(level); }

    // Both arguments have the same type, so swapping them compiles without complaint: the full
    // data comes first.
    void SetUserData(const analytics::SharedUserData& full, const analytics::SharedUserData& lite) {
        _platform->SetUserData(full, lite);
    }
    void SetUsername(Text username) { _platform->SetUsername(username); }
    void AddOrUpdateAbTestData(const analytics::ABTestData& test) { _platform->AddOrUpdateAbTestData(test); }

    /// Any event record, a game's own included.
    void SendEvent(analytics::AnalyticData data) { _platform->SendEvent(data); }
    // The senders from here on fix the record type at compile time; each record becomes an
    // `AnalyticData` on its way into `SendEvent`.
    void SendAdImpressionEvent(const analytics::AdImpressionData& data) { SendEvent(data); }
    void SendClickEvent(const analytics::ClickData& data) { SendEvent(data); }
    void SendDiffEvent(const analytics::DiffData& data) { SendEvent(data); }
    void SendGameEventEvent(const analytics::EventData& data) { SendEvent(data); }
    void SendEventJoinEvent(const analytics::EventJoinData& data) { SendEvent(data); }
    void SendSocialEvent(const analytics::SocialData& data) { SendEvent(data); }
    void SendTutorialEvent(const analytics::TutorialData& data) { SendEvent(data); }
    void SendUpgradeEvent(const analytics::UpgradeData& data) { SendEvent(data); }
    void SendIAPEvent(const analytics::IAPData& data) { SendEvent(data); }
    void SendBundleJoinEvent(const analytics::BundleJoinData& data) { SendEvent(data); }
    // Messages are no events by themselves: this and the next two wrap them in a `LogData` under
    // the caller's text, and differ in the type of message they accept.
    void SendAdErrorEvent(Text logType, const analytics::AdErrorMessageData& message) {
        SendEvent(analytics::LogData(logType, message));
    }
    void SendErrorEvent(Text logType, const analytics::ErrorMessageData& message) {
        SendEvent(analytics::LogData(logType, message));
    }
    void SendAudioAdMissedOpportunityEvent(Text key, const analytics::AudioAdMissedOpportunityMessageData& message) {
        SendEvent(analytics::LogData(key, message));
    }

    // The client adds to these what it knows of the device.
    void SendLevelEvent(const analytics::LevelData& data) { _platform->SendLevelEvent(data); }
    // Does not pass through `SendEvent`, so a change made there does not reach this event or its
    // neighbours here.
    void SendConsentEvent(const analytics::ConsentData& data) { _platform->SendConsentEvent(data); }
    void SendSessionEvent(const analytics::SessionData& data) { _platform->SendSessionEvent(data); }
    // Takes plain values instead of a record. The token is handed on even when `isReferred` is
    // false.
    void SendSignUpEvent(bool isReferred, Text referenceToken) {
        _platform->SendSignUpEvent(isReferred, referenceToken);
    }

private:
    void OnDataSharableChanged(bool dataSharable) override;

    // Created in the constructor and dereferenced without a null check by all the forwarding
    // calls, so it must not be reset while the manager lives.
    std::unique_ptr<QorvmetricsPlatformBase> _platform;
};

}  // namespace od::sdk
