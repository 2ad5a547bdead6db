#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct ShopRemoteConfig {
    /// The gameplay screen shows the skin shop's button.
    OD_REMOTE_KEY(bool, IsShopEnabled, true);
};

}  // namespace od
