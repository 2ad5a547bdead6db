/*
 * Answers the platform's queries through AnswerLater and, while collection is on, writes user
 * properties and events as lines that carry the user id held at the time of the call.
 */
#include "services/app_platform/local_app_platform.hpp"

#include <utility>

#include "engine/storage/crypto.hpp"
#include "engine/storage/preferences.hpp"

namespace od::services {

void LocalAppPlatform::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    AnswerLater([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAppPlatform::GetInstallationId(TextCallback done) {
    constexpr std::string_view kKey = "LocalAppPlatform_InstallationId";
    auto& preferences = Use<Preferences>();
    // Made once and then kept, so later calls get the same id; an empty stored value counts as
    // none.
    if (preferences.GetString(kKey).empty()) preferences.SetString(kKey, crypto::NewUuid());
    AnswerLater([done = std::move(done), id = preferences.GetString(kKey)] { done(id); });
}

void LocalAppPlatform::GetInstallationToken(TextCallback done) {
    // Made when the answer is given, so two requests do not share a token.
    AnswerLater([done = std::move(done)] { done(crypto::NewUuid()); });
}

void LocalAppPlatform::SetUserProperty(const std::string& name, const std::string& value) {
    if (_collectsAnalytics)
        Record("firebase", EventLine({{"userId", _userId}, {"userProperty", name}, {"value", value}}));
}

void LocalAppPlatform::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (_collectsAnalytics)
        Record("firebase", EventLine({{"userId", _userId}, {"event", name}}, std::nullopt, parameters));
}

}  // namespace od::services
