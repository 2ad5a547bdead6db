#pragma once

#include "services/device/device.hpp"

namespace od::services {

/// A desktop: no store, no advertising id, no notch.
class LinuxDevice : public Device {
public:
    LinuxDevice();

    const DeviceFacts& Facts() const override { return _facts; }
    std::string InstallerName() const override { return {}; }
    AdvertisingIdInfo AdvertisingId() const override { return {}; }
    bool AreNotificationsEnabled() const override { return true; }
    int TopInset() const override { return 0; }

private:
    DeviceFacts _facts;
};

}  // namespace od::services
