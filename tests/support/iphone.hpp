#pragma once

#include "services/device/device.hpp"

namespace od::test {

/// For what the SDK does only there: `engine.Install<services::Device, IPhone>()`.
class IPhone final : public services::Device {
    const services::DeviceFacts& Facts() const override { return _facts; }
    std::string InstallerName() const override { return {}; }
    services::AdvertisingIdInfo AdvertisingId() const override { return {}; }
    bool AreNotificationsEnabled() const override { return true; }
    int TopInset() const override { return 0; }

    services::DeviceFacts _facts{.platform = "ios"};
};

}  // namespace od::test
