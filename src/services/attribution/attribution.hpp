#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/scene/event.hpp"

namespace od::services {

using AttributionValues = std::map<std::string, std::string>;

OD_ENUM(DeepLinkStatus, Found, NotFound, Error);
OD_ENUM(MediationNetwork, IronSource, ApplovinMax);

struct DeepLinkResult {
    DeepLinkStatus status = DeepLinkStatus::NotFound;
    /// The link was followed before the game was installed.
    bool isDeferred = false;
    std::optional<AttributionValues> values;
};

struct AdRevenue {
    std::string network;
    MediationNetwork mediation = MediationNetwork::IronSource;
    double revenue = 0;
    std::string currency;
    AttributionValues parameters;
};

/// The answers that come as one text each; the two kinds of data are JSON objects.
enum class AttributionAnswer {
    ConversionData,
    ConversionDataFailure,
    AppOpenAttribution,
    AppOpenAttributionFailure,
    InviteLink,
    InviteLinkFailure,
    OpenStoreLink,
};

/// The attribution service with its advert-revenue companion. Events come on the main thread, in a later frame.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Initialize(const std::string& devKey, const std::string& appId, bool debug) = 0;
    virtual void SetCustomLinkDomains(const std::vector<std::string>& domains) = 0;
    virtual void StartAdRevenue(bool debug) = 0;
    virtual void StartTracking() = 0;
    virtual void AnonymizeUser(bool anonymous) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    /// The service's own id of this install.
    virtual std::string InstallId() = 0;

    virtual void RequestConversionData() = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;

    Event<AttributionAnswer, std::string> Answered;
    Event<DeepLinkResult> DeepLinkResolved;
};

}  // namespace od::services
