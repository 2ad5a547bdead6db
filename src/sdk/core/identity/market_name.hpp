#pragma once

#include "engine/core/enum_names.hpp"

namespace od::sdk {

/// The stores that can install the game.
OD_ENUM(MarketName, AppStore = 0, TestFlight = 1, GooglePlay = 2, HuaweiAppGallery = 3, AmazonAppStore = 4,
        SamsungGalaxyAppsStore = 5, Unknown = 6);

}  // namespace od::sdk
