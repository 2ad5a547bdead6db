#pragma once

#include <string>

#include "sdk/core/identity/market_name.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct DeviceUtilsSave {
    /// What an earlier version of the analytics client kept.
    static inline std::string OldStoreName;
    static inline std::string StoreName;

    static void SetInitialValues();
    OD_SAVE_CLASS("Core.Utilities.DeviceUtilsSave", Local, OldStoreName, StoreName);
};

/// Facts about the device. Main thread only.
class DeviceUtils {
public:
    /// The `MarketName` of the store that installed the game, as the settings' `InstallerStore` names it or else as
    /// the device tells; empty when asking for it failed.
    static std::string StoreName();
    /// Whether the build came from a live store.
    static bool IsAppLive();

    static std::string GetDevicePlatform();
    /// "android" or "ios" on a phone, "editor" anywhere else.
    static std::string GetRuntimePlatform();
    static std::string OperatingSystemVersion();
    static std::string GetOSVersionNumber();
    static std::string Manufacturer();
    static std::string Model();
    /// The longer side first: "2400x1080".
    static std::string GetResolution();
    /// Despite its name: whether the safe area ends below the top of the screen.
    static bool HasBottomSafeArea();
    /// "Wifi", "Network" or "Offline".
    static std::string GetConnectivity();

    /// Storage is not measured.
    static int CheckAvailableSpace() { return 0; }
    static int CheckTotalSpace() { return 0; }
    static int CheckBusySpace() { return 0; }

    /// Set by whoever learns it.
    static inline std::string IPAddress = "0.0.0.0";
};

}  // namespace od::sdk
