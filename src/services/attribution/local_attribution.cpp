/*
 * Reports installs as organic and deep links as not found, and turns advert revenue into an
 * ordinary recorded event. The first-launch flag in the conversion data is set where the install
 * id is created, so InstallId has to run before RequestConversionData, as StartTracking arranges.
 */
#include "services/attribution/local_attribution.hpp"

#include <fmt/core.h>

#include "engine/storage/crypto.hpp"
#include "engine/storage/json_fields.hpp"
#include "engine/storage/preferences.hpp"

namespace od::services {
namespace {

constexpr std::string_view kInstallIdKey = "LocalAttribution_InstallId";

}  // namespace

void LocalAttribution::StartTracking() {
    InstallId();
    RequestConversionData();
    // The empty braces make a default DeepLinkResult: NotFound, not deferred, without values.
    AnswerLater([this] { DeepLinkResolved.Raise({}); });
}

std::string LocalAttribution::InstallId() {
    auto& preferences = Use<Preferences>();
    if (!preferences.HasKey(kInstallIdKey)) {
        preferences.SetString(kInstallIdKey, crypto::NewUuid());
        _isFirstLaunch = true;
    }
    return preferences.GetString(kInstallIdKey);
}

void LocalAttribution::RequestConversionData() {
    const auto data = fmt::format(R"({{"af_status":"Organic","is_first_launch":{}}})", _isFirstLaunch);
    AnswerLater([this, data] { Answered.Raise(AttributionAnswer::ConversionData, data); });
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    // The id itself is kept, so it appears again once anonymity is switched off.
    const std::string user = _anonymous ? "" : _customerUserId;
    Record("attribution",
           fmt::format(R"({{"event":{},"user":{},"values":{}}})", ToJson(name), ToJson(user), ToJson(values)));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    AttributionValues values = revenue.parameters;
    // Insert leaves existing keys alone, so a parameter already named "currency" wins over the
    // field.
    values.insert({{"network", revenue.network},
                   {"mediation", EnumName(revenue.mediation)},
                   {"revenue", fmt::format("{}", revenue.revenue)},
                   {"currency", revenue.currency}});
    SendEvent("companion_ad_revenue", values);
}

}  // namespace od::services
