#pragma once

#include <map>
#include <string>

namespace od::sdk {

struct QorvPremiumSave {
    /// "True" for each provider that grants premium status.
    static inline std::map<std::string, std::string> StoreKeys{{"MarketingSDK_Premium_IAP", ""},
                                                               {"MarketingSDK_Premium_Subscription", ""},
                                                               {"MarketingSDK_Premium_InGame", ""}};
};

}  // namespace od::sdk
