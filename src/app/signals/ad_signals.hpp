#pragma once

#include <functional>

#include "app/ads/ad_requests.hpp"
#include "engine/scene/event.hpp"

namespace od {

struct RequestRewardedAd : Signal<RewardedAdRequest> {};
/// Request: show an interstitial if the policy allows one, and complete the request either way.
struct RequestPotentialInterstitialAd : Signal<InterstitialAdRequest> {};
/// Asks whether a level-up interstitial would be shown now.
struct CheckPotentialLevelUpInterstitialAd : Signal<std::function<void(bool)>> {};
struct InterstitialAdCompleted : Signal<InterstitialAdRequest> {};
/// Request: start the interstitial cooldown again, as a ticket has stood in for an advert.
struct RequestInterstitialCooldownReset : Signal<> {};

/// The countdown to an ad break has begun.
struct AdBreakStarted : Signal<> {};
/// The ad break is due.
struct AdBreakShow : Signal<> {};

}  // namespace od
