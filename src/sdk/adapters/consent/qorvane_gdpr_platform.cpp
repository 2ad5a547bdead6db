/*
 * Requests the user's location and turns the answer into a compliance result, which it raises
 * together with a country code.
 */
#include "sdk/adapters/consent/qorvane_gdpr_platform.hpp"

#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od::sdk {

void QorvaneGDPRPlatform::Fetch() {
    if (!_isInitialized) return;
    SDKLog::Info("QorvaneGDPRPlatform - fetch gdpr status");
    UserUtils::RequestLocationInfo(
        Guard([this](bool gdprApplies, const std::string& countryCode) { OnLocation(gdprApplies, countryCode); }));
}

void QorvaneGDPRPlatform::OnLocation(bool gdprApplies, const std::string& countryCode) const {
    using enum GDPRComplianceResult;
    // An empty country code marks a failed query and outranks gdprApplies: true with an empty code
    // still gives Unknown, raised with kUnknownCountry.
    const bool hasFailed = countryCode.empty();
    const GDPRComplianceResult result = hasFailed ? Unknown : gdprApplies ? Applies : DoesNotApply;
    SDKLog::Info("QorvaneGDPRPlatform - GDPR Status - " + EnumName(result), "Fetch");
    OnGdprComplianceResult.Raise(result, hasFailed ? kUnknownCountry : countryCode);
}

}  // namespace od::sdk
