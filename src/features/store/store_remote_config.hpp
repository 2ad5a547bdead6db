#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct StoreRemoteConfig {
    OD_REMOTE_KEY(bool, StoreAvailable, true);
};

}  // namespace od
