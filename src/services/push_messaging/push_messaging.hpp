#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.hpp"

namespace od::services {

struct PushMessage {
    /// The part that is shown to the player.
    struct Notification {
        std::string title;
        std::string body;
        std::optional<std::string> androidChannelId;
    };

    std::optional<Notification> notification;
    std::map<std::string, std::string> data;
    std::string from;
    std::optional<std::string> link;
};

/// How a request ended: well, unless it was cancelled or has errors.
struct PushOutcome {
    struct Error {
        /// The service's own name for it; empty for a failure from elsewhere.
        std::string code;
        std::string text;
    };

    bool cancelled = false;
    std::vector<Error> errors;
};

/// The push service. Every callback comes on the main thread, in a later frame. Tokens are secrets.
class PushMessaging {
public:
    using Done = std::function<void(const PushOutcome&)>;

    virtual ~PushMessaging() = default;

    /// The phone's screen class that takes taps on pushed notifications.
    virtual std::string ActivityClassName() const = 0;
    virtual void EnableTokenRegistrationOnInit() = 0;
    virtual void GetToken(std::function<void(const PushOutcome&, const std::string& token)> done) = 0;
    virtual void Subscribe(const std::string& topic, Done done) = 0;
    virtual void Unsubscribe(const std::string& topic, Done done) = 0;

    Event<PushMessage> MessageReceived;
    Event<std::string> TokenReceived;
};

}  // namespace od::services
