/*
 * Answers both review steps with success and leaves a rating prompt as no more than a recorded
 * line, while store pages are recorded and then opened through the desktop.
 */
#include "services/app_store/local_app_store.hpp"

#include <fmt/core.h>
#include <utility>

#include "engine/net/http.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/scene/engine.hpp"

namespace od::services {

void LocalAppStore::RequestReviewFlow(std::function<void(ReviewError, const std::string&)> done) {
    AnswerLater([done = std::move(done)] { done(ReviewError::NoError, "local"); });
}

void LocalAppStore::LaunchReviewFlow(const std::string& /*ticket*/, std::function<void(ReviewError)> done) {
    Record("app_store", R"({"event":"RatingPrompt"})");
    AnswerLater([done = std::move(done)] { done(ReviewError::NoError); });
}

void LocalAppStore::OpenStorePage(const std::string& applicationId) {
    // Encoding the id also keeps quotes out of it, so the url can go into the JSON below as it
    // stands.
    const std::string url = "market://details?id=" + UrlEncode(applicationId);
    Record("app_store", fmt::format(R"({{"event":"StorePage","url":"{}"}})", url));
    Use<Desktop>().OpenUrl(url);
}

}  // namespace od::services
