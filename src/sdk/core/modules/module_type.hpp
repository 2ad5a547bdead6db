/*
 * Names the kinds of module, by which InstalledModules groups its lists and Platforms looks up its
 * adapters.
 */
#pragma once

#include "engine/core/enum_names.hpp"

namespace od::sdk {

OD_ENUM(ModuleType, Base = 0, Core = 1, Ad = 2, NativeAd = 3, Analytic = 4, AppTracking = 5, IAP = 6,
        RemoteNotification = 7, LocalNotification = 8, RemoteConfig = 9, BackendService = 10, SocialGroup = 11,
        HelpDesk = 12, Authentication = 13, AudioAd = 14);

}  // namespace od::sdk
