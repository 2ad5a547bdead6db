/*
 * Forwards to static functions of Client, so the adapter keeps no pointer to the client and no
 * state of its own. The client enters the scene in the constructor, not in Initialize, which only
 * reports that it has finished.
 */
#pragma once

#include "analytics/qorvmetrics.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_platform_base.hpp"

namespace od::sdk {

/// Adds the analytics client to the scene, if the settings switch it on, and passes every call to it.
class QorvmetricsPlatform final : public QorvmetricsPlatformBase {
public:
    using Client = analytics::Qorvmetrics;

    // Adds nothing when the settings switch the client off or one already exists; the calls below
    // are passed on in either case.
    QorvmetricsPlatform();

    void Initialize(bool dataSharable) override;
    void SetLogLevel(LogLevel level) override { Client::SetLogLevel(level); }

    // Both parameters have the same type, so swapping full and lite would still compile.
    void SetUserData(const analytics::SharedUserData& full, const analytics::SharedUserData& lite) override {
        Client::SetUserData(full, lite);
    }
    void SetUsername(const std::string& username) override { Client::SetUsername(username); }
    void AddOrUpdateAbTestData(const analytics::ABTestData& test) override { Client::AddOrUpdateABTestData(test); }

    void SendEvent(analytics::AnalyticData data) override { Client::SendEvent(data); }
    void SendLevelEvent(const analytics::LevelData& data) override { Client::SendLevelEvent(data); }
    void SendConsentEvent(const analytics::ConsentData& data) override { Client::SendConsentEvent(data); }
    void SendSessionEvent(const analytics::SessionData& data) override { Client::SendSessionEvent(data); }
    void SendSignUpEvent(bool isReferred, const std::string& referenceToken) override {
        Client::SendSignUpEvent(isReferred, referenceToken);
    }
};

}  // namespace od::sdk
