#pragma once

#include <string>

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct RemoteConfigManagerSave {
    /// The last store configuration, as JSON.
    static inline std::string IAPStoreConfigCache;

    static void SetInitialValues();

    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.RemoteConfig.RemoteConfigManagerSave", Synced, IAPStoreConfigCache);
};

}  // namespace od::sdk
