/*
 * Shows the store's review popup in two steps: a request yields a ticket, which the launch then
 * uses. A failure at either step is logged and not reported to the caller.
 */
#include "sdk/core/native/native_controller.hpp"

#include <fmt/core.h>

#include "engine/scene/engine.hpp"
#include "sdk/core/sdk_log.hpp"
#include "services/app_store/app_store.hpp"

namespace od::sdk {
namespace {

using services::ReviewError;

// The launch callback ignores the result and calls this for the log alone.
bool Succeeded(std::string_view step, ReviewError error) {
    if (error == ReviewError::NoError) return true;
    SDKLog::Error(fmt::format("Error at android rate us popup {} review flow with error : {}", step, EnumName(error)),
                  "RequestReviewFlow");
    return false;
}

}  // namespace

void NativeController::ShowRateUsPopup() {
    Use<services::AppStore>().RequestReviewFlow(Guard([](ReviewError error, const std::string& ticket) {
        if (!Succeeded("request", error)) return;
        Use<services::AppStore>().LaunchReviewFlow(ticket,
                                                   [](ReviewError launchError) { Succeeded("launch", launchError); });
    }));
}

}  // namespace od::sdk
