/*
 * Serves settings from a fixed JSON object in the steps of a real remote service. `Fetch` copies
 * `_published` to `_fetched`, `Activate` copies that to `_active`, and `GetValue` reads `_active`
 * before `_defaults`.
 */
#include "services/remote_config/local_remote_config_service.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"

namespace od::services {

LocalRemoteConfigService::LocalRemoteConfigService(const Data& published) {
    for (const auto& [key, value] : published.Members()) {
        // The text "on" is served without quotes, while a number 5 becomes "5" and an object its
        // compact JSON.
        if (!value.IsNull()) _published[key] = value.IsText() ? value.As<std::string>() : value.Raw().dump();
    }
}

void LocalRemoteConfigService::SetDefaults(Values defaults, Action done) {
    _defaults = std::move(defaults);
    for (const auto& [key, value] : _published) {
        if (!_defaults.contains(key)) Log::Warning("The remote values hold \"{}\", which is no key of the game", key);
    }
    AnswerLater(std::move(done));
}

void LocalRemoteConfigService::Fetch(TimeSpan /*cacheAge*/, std::function<void(const FetchResult&)> done) {
    _lastFetch.status = FetchStatus::Pending;
    AnswerLater([this, done = std::move(done)] {
        // Copied only when the answer runs, so an `Activate` right after `Fetch` still takes the
        // values fetched before.
        _fetched = _published;
        _lastFetch = {.status = FetchStatus::Success, .time = Engine::Current().GetClock().UtcNow()};
        done({});
    });
}

void LocalRemoteConfigService::Activate(Action done) {
    _active = _fetched;
    AnswerLater(std::move(done));
}

std::string LocalRemoteConfigService::GetValue(const std::string& key) const {
    for (const Values* values : {&_active, &_defaults}) {
        // An active value that is empty still wins over the default.
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace od::services
