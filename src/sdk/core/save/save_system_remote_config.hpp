#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od::sdk {

struct SaveSystemRemoteConfig {
    /// The least seconds between two bursts of synchronisation.
    OD_REMOTE_KEY(float, SyncSessionStartCooldown, 60);
    /// The longest wait in seconds for uploads, and again for downloads, before a burst ends.
    OD_REMOTE_KEY(float, SyncSessionStopWaitTime, 60);
};

}  // namespace od::sdk
