/*
 * Holds the premium flags in one static map that is also the saved field; its keys must be the
 * prefix and provider name that StoreKey in qorv_premium.cpp joins.
 */
#pragma once

#include <map>
#include <string>

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct QorvPremiumSave {
    /// "True" for each provider that grants premium status.
    static inline std::map<std::string, std::string> StoreKeys{{"MarketingSDK_Premium_IAP", ""},
                                                               {"MarketingSDK_Premium_Subscription", ""},
                                                               {"MarketingSDK_Premium_InGame", ""}};

    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.Utilities.QorvPremiumSave", Synced, StoreKeys);
};

}  // namespace od::sdk
