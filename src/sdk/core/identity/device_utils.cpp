#include "sdk/core/identity/device_utils.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/net/reachability.hpp"
#include "engine/render/display.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "services/device/device.hpp"

namespace od::sdk {
namespace {

using services::Device;

constexpr std::string_view kTag = "DeviceUtils";

std::string AskInstaller() {
    static const std::map<std::string, MarketName> markets = {
        {"com.android.vending", MarketName::GooglePlay},
        {"com.amazon.venezia", MarketName::AmazonAppStore},
        {"com.sec.android.app.samsungapps", MarketName::SamsungGalaxyAppsStore},
        {"com.huawei.appmarket", MarketName::HuaweiAppGallery}};
    try {
        const std::string installer = Device::Current().InstallerName();
        SDKLog::Info("Installer Name - " + installer, kTag);
        const std::string name = EnumName(markets.contains(installer) ? markets.at(installer) : MarketName::Unknown);
        SDKLog::Info(name, kTag);
        return name;
    } catch (const std::exception& error) {
        SDKLog::Error(fmt::format("Exception - [PlatformInfo.GetInstalledStoreName] returned NULL trying to get "
                                  "installer package name,{}",
                                  error.what()),
                      kTag);
        return {};
    }
}

}  // namespace

void DeviceUtilsSave::SetInitialValues() {
    OldStoreName = Use<Preferences>().GetString("QORVMETRICS_STORENAME");
    StoreName = Use<Preferences>().GetString("INSTALLED_STORENAME");
}

std::string DeviceUtils::StoreName() {
    // Read afresh each time, so that a build's setting outranks whatever an earlier build stored.
    if (const std::string& store = Settings::Get().InstallerStore; !store.empty()) return store;
    if (!DeviceUtilsSave::OldStoreName.empty()) return DeviceUtilsSave::OldStoreName;
    if (DeviceUtilsSave::StoreName.empty()) {
        DeviceUtilsSave::StoreName = AskInstaller();
        SaveManager::SaveClass<DeviceUtilsSave>();
    }
    return DeviceUtilsSave::StoreName;
}

bool DeviceUtils::IsAppLive() {
    const MarketName market = EnumFromName<MarketName>(StoreName()).value_or(MarketName::Unknown);
    return market != MarketName::Unknown && market != MarketName::TestFlight;
}

std::string DeviceUtils::GetDevicePlatform() {
    return Device::Current().Facts().platform;
}

std::string DeviceUtils::GetRuntimePlatform() {
    const std::string platform = GetDevicePlatform();
    return platform == "android" || platform == "ios" ? platform : "editor";
}

std::string DeviceUtils::OperatingSystemVersion() {
    return Device::Current().Facts().operatingSystem;
}

std::string DeviceUtils::GetOSVersionNumber() {
    return Device::Current().Facts().osVersionNumber;
}

std::string DeviceUtils::Manufacturer() {
    return Device::Current().Facts().manufacturer;
}

std::string DeviceUtils::Model() {
    return Device::Current().Facts().model;
}

std::string DeviceUtils::GetResolution() {
    const Vec2 size = Use<Display>().PixelSize();
    return fmt::format("{:.0f}x{:.0f}", std::max(size.x, size.y), std::min(size.x, size.y));
}

bool DeviceUtils::HasBottomSafeArea() {
    return Device::Current().TopInset() > 0;
}

std::string DeviceUtils::GetConnectivity() {
    switch (Use<Reachability>().Current()) {
        case NetworkReach::None: return "Offline";
        case NetworkReach::Carrier: return "Network";
        case NetworkReach::LocalNetwork: return "Wifi";
    }
    return "Unknown";
}

}  // namespace od::sdk
