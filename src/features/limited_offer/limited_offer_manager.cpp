/*
 * Sells premium together with a set of consumables, and decides when the offer is put forward. The
 * remote config supplies the product and the rewards; Purchase then turns premium on, grants the
 * rewards through signals and announces them in a way that suits the current app state. The
 * enforcer registers after levels and lets the popup through only at certain level numbers.
 */
#include "features/limited_offer/limited_offer_manager.hpp"

#include "app/app_manager.hpp"
#include "app/common/nullable_json_parser.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"

namespace od {
namespace {

constexpr int kLastLevelWithoutOffer = 3;
constexpr int kLevelsBetweenOffers = 8;
constexpr int kLevelOfOfferInCycle = 2;

}  // namespace

std::optional<UnlockConditionsToBeOrd> LimitedOfferManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(LimitedOfferRemoteConfig::LimitedOfferUnlockConditionsJson);
}

void LimitedOfferManager::OnRemoteConfigLoaded() {
    using Config = LimitedOfferRemoteConfig;
    using Parser = NullableJsonParser<std::vector<ConsumableRewardData>>;
    ReadProduct("LimitedOfferIAPDataJson", Config::LimitedOfferIAPDataJson, Config::kDefaultProduct);
    const auto remote = Parser::Parse(Config::LimitedOfferRewardsJson, "LimitedOfferRewardsJson");
    // A remote list replaces the rewards even if it is empty. The fallback has no further
    // fallback: `value()` needs the default text to parse.
    _rewards = remote ? *remote : Parser::Parse(Config::kDefaultRewards).value();
}

// The popup listens for this signal to redraw its prices.
void LimitedOfferManager::OnProductInfo(const sdk::IAPProductMeta& meta) {
    Send<LimitedOfferIAPUpdated>(meta);
}

void LimitedOfferManager::Purchase(std::string_view screenName) {
    EnablePremium(screenName);
    Send<LimitedOfferPurchased>();
    Send<NoAdsPurchased>();

    const DiffInfo diff{DiffReason::limited_offer, DiffReasonAction::limited_offer_claimed};
    std::vector<ConsumableRewardSignalMeta> granted;
    for (const ConsumableRewardData& reward : _rewards) {
        const auto meta = ConsumableRewardSignalMeta::Unanimated(reward);
        // The callback holds references to locals of this loop and `granted` is read right after
        // it, so it has to be answered during Send.
        Send<ConsumableEarned>(meta, diff, [&](bool success) {
            if (success) granted.push_back(meta);
        });
    }
    Send<PurchaseIAPProductSucceeded>();

    // Rewards are announced only when all were granted: 3 out of 4 end here. The test for empty
    // covers an offer without rewards, where 0 < 0 would be false.
    if (granted.empty() || granted.size() < _rewards.size()) return;
    // The menu gets one signal with the whole set, any other state one signal for each reward.
    if (AppManager::Instance()->CurrentAppState() == AppState::Menu) {
        Send<RewardGiven>(LocalizationHelper::GetTranslation("LimitedOffer/LimitedOffer"), granted, diff);
    } else {
        for (const ConsumableRewardSignalMeta& meta : granted) Send<ConsumableEarnedGiven>(meta, diff);
    }
}

void LimitedOfferPopupEnforcer::OnCreate() {
    RegisterAfterEachLevel();
    Listen<AppStateChanged>([this](AppState, AppState state) {
        // Entering a level withdraws the request, so it does not wait there for the next menu.
        if (state == AppState::Gameplay) UnRegisterForcePopup();
    });
}

// With these constants the levels are 10, 18, 26 and so on. Level 2 also has the remainder 2 but
// is ruled out by the lower bound. Both products must be purchasable, so a player who can no
// longer buy the no-ads product is not asked.
bool LimitedOfferPopupEnforcer::CanEnforcePopup() const {
    const AppManager& app = *AppManager::Instance();
    const int level = GlobalSaveData::Level.AmountAsInt();
    return app.Get<LimitedOfferManager>().Purchasable() && app.Get<NoAdsManager>().Purchasable() &&
           level > kLastLevelWithoutOffer && level % kLevelsBetweenOffers == kLevelOfOfferInCycle;
}

}  // namespace od
