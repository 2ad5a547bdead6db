#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct StoreRemoteConfig {
    OD_REMOTE_KEY(bool, StoreAvailable, true);
    // Each is a JSON array of products that replace the default ones of the same id.
    OD_REMOTE_KEY(std::string, NoAdsBundleProductAreaOverridesJson);
    OD_REMOTE_KEY(std::string, StandardBundleProductAreaOverridesJson);
    OD_REMOTE_KEY(std::string, GoldProductAreaOverridesJson);
    OD_REMOTE_KEY(std::string, SkipItProductAreaOverridesJson);
    /// What the bundle popup shows, by position.
    OD_REMOTE_KEY(std::vector<std::string>, BundleQueueIds, "ProgressBundle", "AmazingBundle");
    /// A player without a ticket is offered gold prices even when short of gold, and is then led to the store.
    OD_REMOTE_KEY(bool, IsStorePopUpForcedEnabled, false);
};

}  // namespace od
