#pragma once

#include <string>

#include "engine/core/enum_names.hpp"

namespace od::sdk {

OD_ENUM(AdFailReason, Unknown = 0, NotReady = 1, DisplayFailed = 2, Offline = 3);
OD_ENUM(AdType, Banner = 0, Interstitial = 1, Offerwall = 2, Rewarded = 3);

/// One impression, as the mediation reports it.
struct AdInfo {
    std::string AdUnitID;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;
    sdk::AdType AdType = sdk::AdType::Banner;
};

}  // namespace od::sdk
