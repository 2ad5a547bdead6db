#pragma once

#include <set>

#include "services/local_service.hpp"
#include "services/push_messaging/push_messaging.hpp"

namespace od::services {

/// Hands out a token for the run and keeps the topics; messages come from `Publish`.
class LocalPushMessaging final : public PushMessaging, public LocalService {
public:
    std::string ActivityClassName() const override { return "local.push.MessagingActivity"; }
    void EnableTokenRegistrationOnInit() override;
    void GetToken(std::function<void(const PushOutcome&, const std::string&)> done) override;
    void Subscribe(const std::string& topic, Done done) override { ChangeTopic(topic, true, std::move(done)); }
    void Unsubscribe(const std::string& topic, Done done) override { ChangeTopic(topic, false, std::move(done)); }

    /// Delivers a message to this device, or with a topic only if that is subscribed.
    void Publish(const PushMessage& message, const std::string& topic = {});

private:
    const std::string& Token();
    void ChangeTopic(const std::string& topic, bool subscribed, Done done);

    std::string _token;
    std::set<std::string> _topics;
};

}  // namespace od::services
