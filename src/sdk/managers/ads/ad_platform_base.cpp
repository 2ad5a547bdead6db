/*
 * Holds what the ad platforms share: the measurements behind the default banner height, and the
 * state flags, which are updated before a matching event is raised so that listeners see the new
 * state.
 */
#include "sdk/managers/ads/ad_platform_base.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/render/display.hpp"
#include "engine/scene/engine.hpp"
#include "services/device/device.hpp"

namespace od::sdk {
namespace {

constexpr float kShortestTabletSidePixels = 800;
constexpr float kSmallestTabletInches = 6.5f;
/// In points, of which an inch has `kPointsPerInch`.
constexpr Vec2 kBannerPhoneSize{320, 50}, kBannerTabletSize{728, 90};
constexpr float kPointsPerInch = 160;

}  // namespace

std::string AdInfo::ToString() const {
    return fmt::format(
        "Platform: {}, AuctionId: {}, AdUnitID: {}, Country: {}, Ab: {}, SegmentName: {}, Placement: {}, "
        "NetworkName: {}, InstanceName: {}, InstanceId: {}, Revenue: {}, RevenuePrecision: {}, LifetimeRevenue: {}, "
        "EncryptedCPM: {}, ConversionValue: {}, AdType: {}",
        EnumName(AdPlatform), AuctionId, AdUnitID, Country, Ab, SegmentName, Placement, NetworkName, InstanceName,
        InstanceId, Revenue, RevenuePrecision, LifetimeRevenue, EncryptedCPM, ConversionValue, EnumName(AdType));
}

// Both limits must be met: 2560 by 1600 pixels at 320 dpi has a diagonal of about 3019 pixels, or
// 9.4 inches, and counts as a tablet on Android or iOS.
bool AdPlatformBase::IsTablet() {
    const services::DeviceFacts& device = services::Device::Current().Facts();
    const Vec2 screen = Use<Display>().PixelSize();
    return (device.platform == "android" || device.platform == "ios") &&
           std::max(screen.x, screen.y) >= kShortestTabletSidePixels &&
           std::hypot(screen.x, screen.y) / device.dpi >= kSmallestTabletInches;
}

float AdPlatformBase::GetBannerHeight() const {
    const services::DeviceFacts& device = services::Device::Current().Facts();
    // Turns points into pixels and adds the inset: a phone at 320 dpi with an inset of 40 gives 50
    // * 320 / 160 + 40 = 140.
    return (IsTablet() ? kBannerTabletSize : kBannerPhoneSize).y * device.dpi / kPointsPerInch + device.bottomInset;
}

void AdPlatformBase::InitializeFinished() {
    _isInitialized = true;
    OnInitializeFinished.Raise();
}

void AdPlatformBase::RewardedShowStarted() {
    _isRewardedActive = true;
    _isRewardEarned = false;
}

void AdPlatformBase::RewardedShowFinished(const std::string& unit, bool shown, bool earned) {
    // Cleared before the event, because a listener may start the next rewarded show and must not
    // have its flags wiped.
    _isRewardedActive = false;
    _isRewardEarned = false;
    OnRewardedClosed.Raise(unit, shown, earned);
}

}  // namespace od::sdk
