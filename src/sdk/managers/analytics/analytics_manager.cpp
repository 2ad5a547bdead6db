#include "sdk/managers/analytics/analytics_manager.hpp"

#include <fmt/core.h>

#include "sdk/core/sdk_log.hpp"

namespace od::sdk {

void AnalyticsManager::Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Analytics Manager.");
}

void AnalyticsManager::SetUserProperty(Text name, Text value) {
    SDKLog::Info(fmt::format("Setting user property with name-value '{}' : '{}' ", name, value));
}

void AnalyticsManager::LogGenericEvent(Text key) {
    SDKLog::Info(fmt::format("Sending generic log event with key '{}'", key));
}

void AnalyticsManager::LogGenericEventWithValue(Text key, float /*value*/, const AnalyticsParameters& /*parameters*/) {
    SDKLog::Info(fmt::format("Sending generic valued log event with key '{}'", key));
}

void AnalyticsManager::LogGenericEventWithParams(Text key, const AnalyticsParameters& /*parameters*/) {
    SDKLog::Info(fmt::format("Sending generic parametered log event with key '{}'", key));
}

}  // namespace od::sdk
