/*
 * Plays the push service within the process: topics are kept in a set, and `Publish` stands in for
 * a server. State changes at once, while callbacks and events go through `AnswerLater`.
 */
#include "services/push_messaging/local_push_messaging.hpp"

#include <cctype>

#include "engine/storage/crypto.hpp"

namespace od::services {
namespace {

bool IsTopicName(std::string_view name) {
    // Taken as `unsigned char` because `std::isalnum` is undefined for negative values.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) || std::string_view("-_.~%").find(static_cast<char>(letter)) != std::string::npos;
    });
}

}  // namespace

const std::string& LocalPushMessaging::Token() {
    // Made on first use and then kept, so each callback hands out the same token.
    if (_token.empty()) _token = crypto::NewUuid();
    return _token;
}

void LocalPushMessaging::EnableTokenRegistrationOnInit() {
    AnswerLater([this] { TokenReceived.Raise(Token()); });
}

void LocalPushMessaging::GetToken(std::function<void(const PushOutcome&, const std::string&)> done) {
    AnswerLater([this, done = std::move(done)] { done({}, Token()); });
}

void LocalPushMessaging::ChangeTopic(const std::string& topic, bool subscribed, Done done) {
    PushOutcome outcome;
    if (!IsTopicName(topic)) {
        outcome.errors.push_back({"InvalidTopicName", "a topic has only letters, digits and -_.~%"});
    } else if (subscribed) {
        _topics.insert(topic);
    } else {
        // Leaving a topic that was never joined is no error.
        _topics.erase(topic);
    }
    AnswerLater([outcome, done = std::move(done)] { done(outcome); });
}

void LocalPushMessaging::Publish(const PushMessage& message, const std::string& topic) {
    // The topic is checked now, not on delivery, so unsubscribing in between does not stop the
    // message.
    if (topic.empty() || _topics.contains(topic)) AnswerLater([this, message] { MessageReceived.Raise(message); });
}

}  // namespace od::services
