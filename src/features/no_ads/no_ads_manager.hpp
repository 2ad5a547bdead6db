#pragma once

#include <string>
#include <string_view>

#include "app/manager.hpp"
#include "app/saves/auto_save_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/component.hpp"
#include "sdk/core/remote_config/remote_key.hpp"
#include "sdk/managers/iap/iap_product.hpp"

namespace od {

struct NoAdsRemoteConfig {
    static constexpr const char* kDefaultProduct =
        R"({"androidStoreId":"orchardrop_remove_ads","iosStoreId":"orchardrop_remove_ads","productType":1,)"
        R"("price":6.99,"currencyCode":"USD","premiumProvider":true})";

    OD_REMOTE_KEY(bool, NoAdsAvailable, false);
    OD_REMOTE_KEY_CHECKED(std::string, NoAdsUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":0}]},{"and":[{"type":"1","count":0}]}]})");
    OD_REMOTE_KEY(std::string, NoAdsProductJson, kDefaultProduct);
    /// Seconds between swaps of the two offer buttons in a level.
    OD_REMOTE_KEY(float, InGameOfferPopUpChangeDuration, 30);
};

struct NoAdsSaveData : AAutoSaveData<NoAdsSaveData> {
    static inline Auto<bool> isUnlocked = false;

    OD_SAVE_CLASS("Game.Modules.NoAds.NoAdsSaveData", Local, isUnlocked);
};

/// A product that switches the adverts off for good. It is on offer while it is switched on and unlocked, until the
/// player is premium.
class APremiumOfferManager : public Component, public IManager, public IUnlockable {
public:
    bool Purchasable() const;
    /// The reference price until the catalogue has answered.
    float IAPPrice() const { return _productData.price; }
    std::string IAPCurrencyCode() const { return _productData.CurrencyCode(); }
    bool DidIAPFetch() const { return _didIAPFetch; }

    void Unlock() final { SetUnlocked(true); }
    void Lock() final { SetUnlocked(false); }
    void Initialize() final;

protected:
    /// From the remote `key`'s text, or from `fallback` when that is no product.
    void ReadProduct(std::string_view key, std::string_view json, std::string_view fallback);
    void EnablePremium(std::string_view screenName) const;

private:
    void SetUnlocked(bool unlocked);
    virtual void SaveUnlocked(bool unlocked) = 0;
    virtual void OnProductInfo(const sdk::IAPProductMeta& /*meta*/) {}

    sdk::IAPProductData _productData;
    bool _didIAPFetch = false;
};

class NoAdsManager final : public APremiumOfferManager {
public:
    /// Grants at once and takes no payment.
    void Purchase(std::string_view screenName);

    bool Locked() const override { return !NoAdsSaveData::isUnlocked; }
    bool Available() const override { return NoAdsRemoteConfig::NoAdsAvailable; }
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void OnRemoteConfigLoaded() override;

private:
    void SaveUnlocked(bool unlocked) override { NoAdsSaveData::isUnlocked = unlocked; }
};

}  // namespace od
