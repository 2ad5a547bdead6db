/*
 * Plays through store purchases in a running game, from tapping a product card to the popups that
 * confirm it, and checks what the player gains and pays. StartInMenu launches the game and records
 * item changes as text; TakeDiffs hands that record over and empties it, so an expectation covers
 * what happened since the previous call. Other tests look at remote overrides of the built-in
 * products and at when offer buttons appear. Fixed waits let popups and counters settle, so the
 * order of taps and waits matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/saves/global_save_data.hpp"
#include "app/signals/analytics_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/locale/localization.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "features/store/store_manager.hpp"
#include "features/store/store_regions.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/qorv_premium_save.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"
#include "support/stock.hpp"

namespace od {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOffersOn = R"({"NoAdsAvailable": true, "LimitedOfferAvailable": true})";

class StoreTest : public test::GameTest {
protected:
    // The listener is attached after the menu has had a second to run, so item changes made while
    // the game starts up stay out of the record. An entry is the item's name and its signed
    // amount, such as "gold -600" for a payment.
    void StartInMenu(const std::string& remote = "{}") {
        Launch({.remote = remote});
        WaitFor("MenuWindow");
        RunSeconds(1);
        scope.Listen<ItemDiff>([this](const DiffEventPayload& diff) {
            _diffs.push_back(fmt::format("{} {}", EnumName(diff.diffItemId), diff.itemAmount));
        });
    }
    void StartInLevel(const std::string& remote) {
        StartInMenu(remote);
        TapTo("playButton", "GameplayWindow");
        TakeDiffs();
    }
    void TapTo(std::string_view control, std::string_view screen) {
        Tap(control);
        WaitFor(screen);
    }
    /// Scrolls the store popup to the card and presses it.
    void TapCard(std::string_view name) {
        // Shifts the content by the opposite of the card's y: with the content at 0 and the card
        // at -900, the content moves to 900. The second that follows lets the list come to rest
        // before the tap.
        Node& list = StoreList();
        list.SetPosition({list.Position().x, list.Position().y - list.Find(name)->Position().y});
        RunSeconds(1);
        Tap(name, "StorePopup");
    }
    Node& StoreList() { return Root().Find("StorePopup")->GetInChildren<ScrollRect>()->Content(); }
    // Names come in the order of the list's children, and switched-off regions are left out. One
    // comparison therefore shows both a changed order and a region that vanished after a purchase.
    std::vector<std::string> Regions() {
        std::vector<std::string> names;
        for (const auto& region : StoreList().Children()) {
            if (region->IsActiveSelf()) names.push_back(region->Name());
        }
        return names;
    }
    /// Confirms the purchase in the menu, and then the reward popup.
    void ConfirmAndClaim(std::string_view backAt) {
        WaitFor("PurchaseCompletedPopup");
        TapTo("continueButton", "GenericRewardPopup");
        RunSeconds(3);
        TapTo("claimButton", backAt);
        RunSeconds(8);
    }
    std::vector<std::string> TakeDiffs() { return std::exchange(_diffs, {}); }

private:
    std::vector<std::string> _diffs;
};

// Gold packs end at the purchase popup, skip-it packs are paid in gold with no popup to confirm,
// and bundles add a reward popup. The diffs are taken after each purchase, so contents granted
// twice would show up in the comparison that follows.
TEST_F(StoreTest, EachKindOfProductGrantsItsContentsOnce) {
    StartInMenu();
    TapTo("storeButton", "StorePopup");
    TapCard("SkipItPack1");
    EXPECT_THAT(TakeDiffs(), IsEmpty()) << "it costs more gold than a new player has";

    TapCard("GoldPack2");
    WaitFor("PurchaseCompletedPopup");
    TapTo("continueButton", "StorePopup");
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold 1650"));

    TapCard("SkipItPack1");
    RunSeconds(5);
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold -600", "skip_it_ticket 2"));

    TapCard("ProgressBundle");
    ConfirmAndClaim("StorePopup");
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold 1000", "skip_it_ticket 3", "rainbow 2", "hammer 2"));

    TapCard("NoAdsBundle");
    ConfirmAndClaim("StorePopup");
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold 4000", "skip_it_ticket 10", "rainbow 6", "hammer 6"));
    EXPECT_EQ(sdk::QorvPremiumSave::StoreKeys["MarketingSDK_Premium_InGame"], "True");
    EXPECT_THAT(Regions(), ElementsAre("bundleRegion", "goldRegion", "skipItRegion"));

    TapTo("closeButton", "MenuWindow");
    RunSeconds(5);
    // 1650 - 600 + 1000 + 4000 is 6050, and the 100 gold of a new player brings it to 6150, shown
    // as 6.15K. Those 100 are also why the first tap on the pack for 600 gold bought nothing.
    EXPECT_THAT(Texts(), Contains("6.15K")) << "the gold counter has caught up";
    Tap("storeTab");
    RunSeconds(1);
    Tap("AmazingBundle");
    ConfirmAndClaim("MenuWindow");
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold 3500", "skip_it_ticket 8", "rainbow 5", "hammer 5"));
}

TEST_F(StoreTest, TheCatalogueKnowsEveryProductAtItsReferencePrice) {
    StartInMenu();
    const auto expectKnown = [this](std::string_view file, std::string_view area, std::string_view list) {
        for (const Data& product : Data::Load(file)[area][list].Items()) {
            if (!product.Has("iapProduct")) continue;
            const auto reference = product["iapProduct"].As<sdk::IAPProductData>();
            // Starts empty for each product, so a lookup that brings no answer fails the
            // comparison and cannot pass on the price of the product before it.
            std::optional<float> price;
            sdk::RequestProductInfo(scope, reference.Definition(), [&](const auto& meta) { price = meta.price; });
            EXPECT_EQ(price, reference.price) << reference.CurrentStoreId();
            // The callback refers to price, which ends with this pass of the loop, so it is let go
            // first.
            scope.Clear();
        }
    };
    expectKnown("Store/StoreGoldProductsDefault", "consumableAreaData", "consumables");
    expectKnown("Store/StoreSkipItProductsDefault", "consumableAreaData", "consumables");
    expectKnown("Store/StoreNoAdsBundleProductsDefault", "bundleArea", "bundles");
    expectKnown("Store/StoreStandardBundleProductsDefault", "bundleArea", "bundles");
}

TEST_F(StoreTest, PricesTakeTheDecimalSeparatorOfANewLanguage) {
    StartInMenu();
    TapTo("storeButton", "StorePopup");
    const auto price = [this] {
        return StoreList().Find("GoldPack1")->Find("costArea")->GetInChildren<Text>()->GetText();
    };
    EXPECT_EQ(price(), "$0.99");
    ASSERT_TRUE(Use<Localization>().SetLanguage("de"));
    EXPECT_EQ(price(), "$0,99");
}

TEST_F(StoreTest, TheRegionOfWhatIsLackingComesFirst) {
    StartInMenu();
    TapTo("goldHud", "StorePopup");
    EXPECT_EQ(Regions().front(), "goldRegion");
    TapTo("closeButton", "MenuWindow");
    TapTo("storeButton", "StorePopup");
    EXPECT_THAT(Regions(),
                ElementsAre("noAdsBundleRegion", "bundleRegion", "goldRegion", "skipItRegion", "noAdsRegion"));
}

TEST_F(StoreTest, SoundOverridesApplyAndAllElseFallsBackToTheDefaults) {
    // The negative cost of GoldPack1 rules out its whole entry, so its amount stays 500 and does
    // not become 1, while GoldPack2 is accepted. The other settings are broken in different ways,
    // such as a cut-off array, an object where a list belongs and an unknown cost type, and the
    // built-in values must stand in for them.
    StartInMenu(R"({
        "GoldProductAreaOverridesJson": [
            {"id": "Stranger"},
            {"id": "GoldPack1", "costType": 1, "cost": -5, "rewardData": {"amount": 1}},
            {"id": "GoldPack2", "costType": 1, "cost": 149.5, "rewardData": {"itemType": 3, "amount": 4, "visualId": 99}},
            {"id": "GoldPack3", "costType": 0}],
        "SkipItProductAreaOverridesJson": "[{", "NoAdsBundleProductAreaOverridesJson": {"id": "NoAdsBundle"},
        "StandardBundleProductAreaOverridesJson": [{"id": "AmazingBundle", "costType": "barter"}],
        "NoAdsProductJson": "7", "LimitedOfferIAPDataJson": "", "LimitedOfferRewardsJson": "nonsense"})");
    EXPECT_EQ(log.TakeErrors("Stranger not found in default consumable products  - Store/GoldPacks"), 1);
    const auto& store = Find<StoreManager>();
    EXPECT_EQ(store.GoldProductArea().products[0].rewardData.amount, 500);
    EXPECT_EQ(store.GoldProductArea().products[2].costType, CostType::IAP);
    EXPECT_EQ(store.SkipItProductArea().products.size(), 3u);
    EXPECT_EQ(store.GetBundleFromDisplayList(1)->rewards.size(), 4u);
    EXPECT_EQ(Find<NoAdsManager>().IAPPrice(), 6.99f);
    EXPECT_EQ(Find<LimitedOfferManager>().Rewards().size(), 4u);

    // The price of 149.5 is shown as it stands, but whole gold is taken, so 150 is exactly enough.
    SetStock(*this, ConsumableItemType::Gold, 150);
    TakeDiffs();
    TapTo("storeButton", "StorePopup");
    EXPECT_EQ(StoreList().Find("GoldPack2")->Find("costArea")->GetInChildren<Text>()->GetText(), "149.5");
    TapCard("GoldPack2");
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold -150", "hammer 4"));
}

TEST_F(StoreTest, AnOverrideThatWouldGrantNothingIsIgnoredAndTheBuiltInProductStands) {
    // One bad reward rejects the whole entry: ProgressBundle's first reward of 1 gold could be
    // granted by itself, yet the amount of 0 beside it keeps the built-in 1000 gold.
    StartInMenu(R"({
        "GoldProductAreaOverridesJson": [{"id": "GoldPack1", "costType": 1, "cost": 9, "rewardData": {"amount": 0}},
                                         {"id": "GoldPack2", "costType": 1, "cost": 9, "rewardData": {"amount": -1}}],
        "StandardBundleProductAreaOverridesJson": [
            {"id": "ProgressBundle", "costType": 1, "cost": 9, "rewards": [{"itemType": 0, "amount": 1}, {"itemType": 3, "amount": 0}]}]})");
    const auto& store = Find<StoreManager>();
    EXPECT_EQ(store.GoldProductArea().products[0].rewardData.amount, 500);
    EXPECT_GT(store.GoldProductArea().products[1].rewardData.amount, 500);
    EXPECT_EQ(store.GetBundleFromDisplayList(0)->rewards[0].amount, 1000);
    for (const char* product : {"GoldPack1", "GoldPack2", "ProgressBundle"}) {
        EXPECT_THAT(log.Text(), testing::HasSubstr(fmt::format("Ignoring the override of product {}: One of its "
                                                               "rewards cannot be granted",
                                                               product)));
    }
}

TEST_F(StoreTest, TheForcedStoreClosesOnEnoughGoldAndThePopupBeneathRetriesOnce) {
    StartInLevel(R"({"IsStorePopUpForcedEnabled": true})");
    SetStock(*this, ConsumableItemType::Gold, 0);
    TakeDiffs();
    Send<ShowBuyBoosterPopup>(Booster::Hammer, 1);
    WaitFor("BuyBoosterPopup");
    // With no gold the hammer cannot be paid for, so the booster popup opens the store over
    // itself. Closing the store without buying leads back to that popup and must not trigger the
    // purchase.
    TapTo("buyButton", "StorePopup");
    TapTo("closeButton", "BuyBoosterPopup");
    EXPECT_THAT(TakeDiffs(), IsEmpty());
    TapTo("buyButton", "StorePopup");
    TapTo("GoldPack1", "PurchaseCompletedPopup");
    TapTo("continueButton", "GameplayWindow");
    // Buying enough gold closes the store and repeats the waiting purchase: 500 comes in, then the
    // hammer is paid with 50. A second retry would add another "gold -50".
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold 500", "gold -50", "hammer 1"));

    SetStock(*this, ConsumableItemType::Gold, 0);
    TakeDiffs();
    SendSignal("LevelFinished", "[false]");
    WaitFor("FinishFailPopup");
    RunSeconds(3);
    TapTo("buyAndContinueButton", "StorePopup");
    TapTo("GoldPack2", "PurchaseCompletedPopup");
    TapTo("continueButton", "GameplayWindow");
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold 1650", testing::StartsWith("gold -")));
}

TEST_F(StoreTest, TheBundlePopupSellsItsBundleAndClosesWithoutOne) {
    StartInLevel("{}");
    std::vector<std::string> joined;
    scope.Listen<BundleJoinAnalyticsSignal>([&](const BundleJoinReport& report) { joined.push_back(report.bundleId); });
    // Index 2 has no bundle, so the popup gives way to the level. The listener is already
    // attached, so the check of joined at the end also shows that this attempt reported nothing.
    Send<OpenBundlePopup>(2, "test");
    RunSeconds(3);
    WaitFor("GameplayWindow");

    Send<OpenBundlePopup>(1, "test");
    WaitFor("StoreBundlePopup");
    EXPECT_EQ(TextOf("discountPriceText"), "$13.32");
    TapTo("buyButton", "PurchaseCompletedPopup");
    TapTo("continueButton", "GameplayWindow");
    EXPECT_THAT(TakeDiffs(), ElementsAre("gold 3500", "skip_it_ticket 8", "rainbow 5", "hammer 5"));
    EXPECT_THAT(joined, ElementsAre("AmazingBundle"));
    EXPECT_FALSE((BadgeData{BadgeType::Off, "", 100}.PriceBeforeDiscount(1)));
}

TEST_F(StoreTest, NoAdsEndsAdvertsAndBothOffersForGood) {
    {
        // The block ends this process before the next one starts on the same data directory, so
        // the second run knows of the purchase only through what was saved.
        test::GameProcess before(dataDir.Path(), {.remote = kOffersOn});
        before.WaitFor("MenuWindow");
        before.RunSeconds(1);
        before.Tap("noAdsFloatingButton");
        before.WaitFor("NoAdsPopup");
        before.Tap("buyButton");
        before.WaitFor("PurchaseCompletedPopup");
        before.Tap("continueButton");
        before.WaitFor("MenuWindow");
        EXPECT_FALSE(before.CanTap("noAdsFloatingButton") || before.CanTap("limitedOfferFloatingButton"));
    }
    StartInMenu(kOffersOn);
    EXPECT_FALSE(CanTap("noAdsFloatingButton") || CanTap("limitedOfferFloatingButton"));
    EXPECT_FALSE(sdk::MarketingSDK::Ads()->BannerEnabled());
    EXPECT_FALSE(sdk::MarketingSDK::Ads()->InterstitialEnabled());
    TapTo("storeButton", "StorePopup");
    EXPECT_THAT(Regions(), ElementsAre("bundleRegion", "goldRegion", "skipItRegion"));
}

TEST_F(StoreTest, TheLimitedOfferThatTheMenuForcesDoesNotHoldUpItsOwnConfirmation) {
    StartInMenu(kOffersOn);
    // The last pass leaves the level at 10, where the offer is due, and ForcePopup below builds on
    // that. At 9 it is not due yet.
    for (const auto& [level, isDue] : {std::pair{2, false}, {9, false}, {18, true}, {10, true}}) {
        GlobalSaveData::Level.SetAmount(level);
        EXPECT_EQ(Find<LimitedOfferPopupEnforcer>().CanEnforcePopup(), isDue) << level;
    }
    Find<LimitedOfferPopupEnforcer>().ForcePopup();
    WaitFor("LimitedOfferPopup");
    EXPECT_EQ(TextOf("oldPriceText"), "$11.24");
    // Here the reward popup comes before the purchase popup, the reverse of ConfirmAndClaim, so
    // that helper does not fit.
    TapTo("buyNoAdsButton", "GenericRewardPopup");
    RunSeconds(3);
    TapTo("claimButton", "PurchaseCompletedPopup");
    TapTo("continueButton", "MenuWindow");
    EXPECT_THAT(TakeDiffs(), ElementsAre("skip_it_ticket 10", "rainbow 5", "hammer 5", "gold 500"));
    EXPECT_FALSE(Find<LimitedOfferPopupEnforcer>().CanEnforcePopup());
}

TEST_F(StoreTest, ALevelsOfferButtonsTakeTurnsWhileNoPopupCoversThem) {
    StartInLevel(R"({"NoAdsAvailable": true, "LimitedOfferAvailable": true, "InGameOfferPopUpChangeDuration": 12.9})");
    int swaps = 0;
    scope.Listen<ChangeOfferButton>([&] { ++swaps; });
    // Time under a popup does not count. The 10 seconds before it and 4 after make about 14, past
    // the 12.9 of one turn, so the first swap comes then and not during the 20 covered seconds.
    // Another 14 make 28, past two turns at 25.8.
    RunSeconds(10);
    TapTo("limitedOfferButton", "LimitedOfferPopup");
    RunSeconds(20);
    TapTo("rejectButton", "GameplayWindow");
    EXPECT_EQ(swaps, 0);
    RunSeconds(4);
    EXPECT_TRUE(CanTap("noAdsButton"));
    RunSeconds(14);
    EXPECT_EQ(swaps, 2);

    TapTo("limitedOfferButton", "LimitedOfferPopup");
    TapTo("buyNoAdsButton", "PurchaseCompletedPopup");
    TapTo("continueButton", "GameplayWindow");
    // Longer than a turn, so the unchanged count shows that the purchase stopped the swapping.
    RunSeconds(15);
    EXPECT_EQ(swaps, 2);
    EXPECT_THAT(TakeDiffs(), ElementsAre("skip_it_ticket 10", "rainbow 5", "hammer 5", "gold 500"));
    EXPECT_FALSE(CanTap("noAdsButton") || CanTap("limitedOfferButton"));
}

}  // namespace
}  // namespace od
