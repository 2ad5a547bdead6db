/*
 * Keeps one premium flag per provider as text in the save class and derives the overall status
 * from all of them on each query. A change passes the provider check, then goes into the map and
 * the saved data. Ads are signalled last, so a listener that asks for the status gets the new one.
 */
#include "sdk/core/qorv_premium.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "sdk/core/qorv_premium_save.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od::sdk {
namespace {

constexpr std::string_view kTag = "SetPremium";

std::string StoreKey(PremiumProviderType type) {
    return "MarketingSDK_Premium_" + EnumName(type);
}

bool HasPremium(PremiumProviderType type) {
    // An absent key counts as off and, with find, is not inserted by asking.
    const auto found = QorvPremiumSave::StoreKeys.find(StoreKey(type));
    return found != QorvPremiumSave::StoreKeys.end() && found->second == "True";
}

void StoreFlag(PremiumProviderType type, bool active) {
    QorvPremiumSave::StoreKeys[StoreKey(type)] = active ? "True" : "False";
    SaveManager::SaveClass<QorvPremiumSave>();
}

bool CheckProvider(PremiumProviderType type) {
    if (!IsDefined(type)) SDKLog::Info("PremiumProvider couldn't found - " + EnumName(type), kTag);
    return IsDefined(type);
}

}  // namespace

void QorvPremium::EnablePremium(ProviderType type) {
    if (!CheckProvider(type) || HasPremium(type)) return;
    // Read before the flag is stored, since afterwards it is true in any case. With Subscription
    // on, enabling IAP saves the flag but sends no signal.
    const bool wasPremium = IsPremium();
    SDKLog::Info(fmt::format("User is in {} Provider", EnumName(type)), kTag);
    StoreFlag(type, true);
    if (!wasPremium) Send<PremiumAdsSwitched>(false);
}

void QorvPremium::DisablePremium(ProviderType type) {
    if (!CheckProvider(type)) return;
    StoreFlag(type, false);
    SDKLog::Info(fmt::format("User is NOT in {} Provider", EnumName(type)), kTag);
    if (!IsPremium()) Send<PremiumAdsSwitched>(true);
}

bool QorvPremium::IsPremium() {
    return std::ranges::any_of(EnumValues<ProviderType>(), HasPremium);
}

}  // namespace od::sdk
