#pragma once

#include <string>

#include "engine/core/enum_names.hpp"

namespace od::sdk {

OD_ENUM(AdFailReason, Unknown = 0, NotReady = 1, DisplayFailed = 2, Offline = 3);
/// The mediation that made an impression record.
OD_ENUM(AdPlatform, ApplovinMax = 0, IronSource = 1);
OD_ENUM(AdType, Banner = 0, Interstitial = 1, Offerwall = 2, Rewarded = 3);

/// One impression, as the mediation reports it. What a mediation does not know stays empty.
struct AdInfo {
    sdk::AdPlatform AdPlatform = sdk::AdPlatform::ApplovinMax;
    std::string AdUnitID = {};
    std::string AdFormat = {};
    std::string NetworkName = {};
    std::string NetworkPlacement = {};
    std::string Placement = {};
    std::string CreativeID = {};
    double Revenue = 0;
    std::string RevenuePrecision = {};
    sdk::AdType AdType = sdk::AdType::Banner;
    std::string AuctionId = {};
    std::string Country = {};
    std::string Ab = {};
    std::string SegmentName = {};
    std::string InstanceName = {};
    std::string InstanceId = {};
    double LifetimeRevenue = 0;
    std::string EncryptedCPM = {};
    int ConversionValue = 0;
    /// The mediation's whole record, as JSON.
    std::string AllData = {};

    std::string ToString() const;
};

}  // namespace od::sdk
