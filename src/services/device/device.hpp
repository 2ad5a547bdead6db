#pragma once

#include <string>

namespace od::services {

struct DeviceFacts {
    /// In lower case: "linux", "android".
    std::string platform;
    /// For people to read, and the bare version.
    std::string operatingSystem;
    std::string osVersionNumber;
    std::string manufacturer;
    std::string model;
    /// ISO codes, as in "en" and "GB"; the country may be empty.
    std::string localeLanguage;
    std::string localeCountry;
    /// The screen's pixels to the inch.
    float dpi = 160;
    /// Pixels at the bottom of the screen that the system's own controls cover.
    float bottomInset = 0;
};

struct AdvertisingIdInfo {
    std::string id;
    bool isLimitAdTrackingEnabled = true;
};

/// What the operating system tells of the device. A query that fails throws.
class Device {
public:
    virtual ~Device() = default;

    /// The installed device, or else the desktop that the game runs on.
    static Device& Current();

    virtual const DeviceFacts& Facts() const = 0;
    /// The package of the store that installed the game; empty when none did.
    virtual std::string InstallerName() const = 0;
    virtual AdvertisingIdInfo AdvertisingId() const = 0;
    virtual bool AreNotificationsEnabled() const = 0;
    /// Pixels at the top of the screen that a notch or status bar covers.
    virtual int TopInset() const = 0;
};

}  // namespace od::services
