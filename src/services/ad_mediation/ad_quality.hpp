#pragma once

#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/scene/event.hpp"
#include "services/ad_mediation/ad_mediation.hpp"

namespace od::services {

OD_ENUM(AdQualityLogLevel, None, Error, Warning, Info, Debug);
OD_ENUM(AdQualityAdType, Banner, Interstitial, Rewarded);

/// The mediation's companion, which watches how adverts treat the player.
class AdQuality {
public:
    struct Config {
        bool testMode = false;
        AdQualityLogLevel logLevel = AdQualityLogLevel::Info;
        std::string userId;
    };

    virtual ~AdQuality() = default;

    /// One of the two events follows in a later frame.
    virtual void Initialize(const std::string& appKey, const Config& config) = 0;
    /// In US dollars, for an impression that the game mediated itself.
    virtual void SendSelfMediatedRevenue(AdQualityAdType type, double revenue, const std::string& placement) = 0;

    Event<> OnInitialized;
    Event<AdError> OnInitializeFailed;
};

}  // namespace od::services
