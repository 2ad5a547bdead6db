/*
 * Defines what a tracking service must offer the manager, and the plain records that pass between
 * them. Calls go down through the virtual methods, all of them pure, so a service with no use for
 * one must still give it an empty body. Deep links come back up: the derived class fills the
 * stored parameters and then raises the event through the protected helper.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scope.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::sdk {

/// Flags are the texts "true" and "false".
using TrackingValues = std::map<std::string, std::string>;
/// In the order in which they stand in the link.
using InviteParameters = std::vector<std::pair<std::string, std::string>>;

/// Where the install came from.
struct AppTrackingConversionData {
    std::string Id;
    std::string Name;
    std::string NetworkName;
    // No value means that the name is not known, which stays distinct from an empty name.
    std::optional<std::string> CampaignName;
    std::optional<std::string> AdSetName;
    std::optional<std::string> AdName;
    bool IsOrganic = false;
    OD_JSON_FIELDS(Id, Name, NetworkName, CampaignName, AdSetName, AdName, IsOrganic);
};

struct TrackedAdRevenue {
    /// Of the advert platform.
    std::string platformID;
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adType;
};

struct TrackedPurchase {
    std::string productId;
    std::string productType;
    // In the currency named below, unlike advert revenue. The manager passes it on unchanged,
    // without the lower limit of 0 that it sets for adverts.
    double revenue = 0;
    std::string currency;
    std::string transactionId;
};

struct InviteLink {
    std::string link;
    /// By which an install through the link is traced back to this player.
    std::string referenceToken;
};

class AppTrackingPlatformBase : public Scope {
public:
    // The derived class sets the flag itself, and no event announces the change.
    bool IsInitialized() const { return _isInitialized; }
    // Refers to the live map, which a later link may change; copy it to keep the values of one
    // link.
    const TrackingValues& DeepLinkParamsDictionary() const { return _deepLinkParams; }

    virtual std::string PlatformID() const = 0;
    virtual std::string AppTrackingUserId() const = 0;
    virtual std::string DeferredIdKey() const = 0;
    virtual std::string DeepLinkReferrerIdKey() const = 0;
    /// The last that arrived; asking may fetch a newer one.
    virtual std::optional<AppTrackingConversionData> GetConversionData() = 0;

    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool dataSharable) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual InviteLink GenerateInviteLink(const InviteParameters& parameters) = 0;

    virtual void TrackInterstitialClickEvent() = 0;
    virtual void TrackInterstitialImpressionEvent() = 0;
    virtual void TrackInterstitialFifthEvent(int count) = 0;
    virtual void TrackInterstitialMissedOpportunityEvent() = 0;
    virtual void TrackRewardedImpressionEvent() = 0;
    virtual void TrackRewardedFifthEvent(int count) = 0;
    virtual void TrackRewardedMissedOpportunityEvent() = 0;
    virtual void TrackBannerImpressionEvent() = 0;
    virtual void TrackBannerFifteenthEvent(int count) = 0;
    virtual void TrackEvent(const std::string& eventKey, const TrackingValues& parameters) = 0;
    virtual void TrackAdRevenueEvent(const TrackedAdRevenue& revenue) = 0;
    virtual void TrackPurchaseRevenueEvent(const TrackedPurchase& purchase) = 0;
    // The manager sends at most 63, and may send the same number several times running, since
    // small gains can vanish in rounding.
    virtual void UpdateConversionValue(int value) = 0;

    Event<TrackingValues> OnDeepLinkReceived;

protected:
    // Fill `_deepLinkParams` before calling this. The whole map is sent, so keys left from an
    // earlier link would go out with the new one.
    void DeepLinkReceived() const { OnDeepLinkReceived.Raise(_deepLinkParams); }

    TrackingValues _deepLinkParams;
    bool _isInitialized = false;
};

}  // namespace od::sdk
