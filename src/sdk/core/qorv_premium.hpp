#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/scene/event.hpp"

namespace od::sdk {

OD_ENUM(PremiumProviderType, IAP = 0, Subscription = 1, InGame = 2);

/// Banners and interstitials are to be switched on (true) or off, because premium status went or came.
struct PremiumAdsSwitched : Signal<bool> {};

/// Premium status, saved separately for each way of getting it. The player is premium while any of them is on.
class QorvPremium {
public:
    using ProviderType = PremiumProviderType;

    static void EnablePremium(ProviderType type);
    static void DisablePremium(ProviderType type);
    static bool IsPremium();
};

}  // namespace od::sdk
