/*
 * Declares the limited offer: its remote settings, its one saved flag, the manager that grants it
 * and the enforcer that puts its popup forward. The manager answers the questions of its base
 * class from the static config and save fields, and keeps only the reward list itself. That list
 * is filled when the remote config arrives.
 */
#pragma once

#include <vector>

#include "app/rewards/reward_data.hpp"
#include "app/saves/auto_save_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "ui/framework/queues/popup_enforcer.hpp"

namespace od {

struct LimitedOfferRemoteConfig {
    // Serves twice: as the value of the remote key and as the fallback that the manager passes to
    // ReadProduct.
    static constexpr const char* kDefaultProduct =
        R"({"androidStoreId":"orchardrop_limited_offer","iosStoreId":"orchardrop_limited_offer","price":8.99,)"
        R"("currencyCode":"USD","productType":1, "premiumProvider":true})";
    // Must stay readable as a list of ConsumableRewardData, since the manager falls back on it
    // without checking the result. The order is also the order of the slots in the popup.
    static constexpr const char* kDefaultRewards =
        R"([{"itemType":4, "amount":10, "countType":0},{"itemType":2, "amount":5, "countType":0},)"
        R"({"itemType":3, "amount":5, "countType":0},{"itemType":0, "amount":500, "countType":0}])";

    // Off by default, so the offer exists only where the remote config turns it on.
    OD_REMOTE_KEY(bool, LimitedOfferAvailable, false);
    OD_REMOTE_KEY_CHECKED(std::string, LimitedOfferUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":0}]}, {"and":[{"type":"1","count":0}]}]})");
    OD_REMOTE_KEY(std::string, LimitedOfferIAPDataJson, kDefaultProduct);
    OD_REMOTE_KEY(std::string, LimitedOfferRewardsJson, kDefaultRewards);
};

struct LimitedOfferSaveData : AAutoSaveData<LimitedOfferSaveData> {
    // False until SaveUnlocked writes it, so a new player starts with the offer locked.
    static inline Auto<bool> unlocked = false;

    OD_SAVE_CLASS("Game.Modules.LimitedOffer.LimitedOfferSaveData", Local, unlocked);
};

/// No adverts, and a set of consumables on top.
class LimitedOfferManager final : public APremiumOfferManager {
public:
    bool IAPAvailable() const { return DidIAPFetch(); }
    // Empty before the first OnRemoteConfigLoaded. A later load replaces the contents, so don't
    // keep references to single rewards.
    const std::vector<ConsumableRewardData>& Rewards() const { return _rewards; }
    /// Grants at once and takes no payment.
    void Purchase(std::string_view screenName);

    bool Locked() const override { return !LimitedOfferSaveData::unlocked; }
    // Reads the config on each call instead of keeping a copy, so a changed value counts from the
    // next question on.
    bool Available() const override { return LimitedOfferRemoteConfig::LimitedOfferAvailable; }
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void OnRemoteConfigLoaded() override;

private:
    void SaveUnlocked(bool unlocked) override { LimitedOfferSaveData::unlocked = unlocked; }
    void OnProductInfo(const sdk::IAPProductMeta& meta) override;

    std::vector<ConsumableRewardData> _rewards;
};

/// Puts the offer forward in the menu after every eighth level, from the tenth.
class LimitedOfferPopupEnforcer final : public APopUpEnforcer {
public:
    LimitedOfferPopupEnforcer() : APopUpEnforcer(PopupEnforcerPriority::LimitedOffer, ScreenId::LimitedOfferPopup) {}
    void OnCreate() override;
    // Asks the managers and the saved level anew each time and changes nothing, so the answer can
    // differ between two calls.
    bool CanEnforcePopup() const override;
};

}  // namespace od
