/*
 * Plays real levels and checks how the gameplay screen handles touches, adverts, offers and
 * boosters. Play starts a level, takes the advert manager out and records advert requests and item
 * changes, so a test can answer an advert itself and then see what was paid and granted. Requests
 * wait in optionals and item changes pile up as text, and tests empty both between steps so that
 * an old entry cannot pass for a new one.
 */
#include "ui/screens/gameplay/gameplay_window.hpp"

#include <fmt/core.h>

#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "binding/ads/ad_manager.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "support/game_test.hpp"
#include "support/stock.hpp"

namespace od {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A running level whose adverts the test answers itself.
class LevelHud : public test::GameTest {
protected:
    // Remote values only count from launch, so a test that needs its own passes them here. The
    // listeners join after the level is open, so nothing from launch or the menu is recorded.
    void Play(const std::string& remote = "{}") {
        Launch({.remote = remote});
        WaitFor("MenuWindow");
        Tap("playButton");
        WaitFor("GameplayWindow");
        // With the manager gone, an advert ends only when the test calls the callback of the
        // recorded request.
        Find<AdManager>().Destroy();
        RunFrames();
        scope.Listen<RequestRewardedAd>([this](const RewardedAdRequest& request) { rewarded = request; });
        scope.Listen<RequestPotentialInterstitialAd>(
            [this](const InterstitialAdRequest& request) { interstitial = request; });
        scope.Listen<ItemDiff>([this](const DiffEventPayload& diff) {
            // An entry reads item, signed amount, reason and action, as in "hammer -1 gameplay
            // use".
            diffs.push_back(fmt::format("{} {} {} {}", EnumName(diff.diffItemId), diff.itemAmount,
                                        EnumName(diff.diffInfo.diffReason), EnumName(diff.diffInfo.diffReasonAction)));
        });
    }
    template <class S>
    const int& Count() {
        // The listener shares ownership of the counter, so the returned reference stays valid for
        // as long as the scope keeps that listener.
        const auto count = std::make_shared<int>(0);
        scope.Listen<S>([count] { ++*count; });
        return *count;
    }
    std::size_t PieceCount() { return Do("board")["pieces"].Items().size(); }
    // The search is limited to one parent, because names such as "plus" and "stock" occur in more
    // than one booster widget. The node has to exist, since the result is used without a null
    // check.
    bool IsShown(std::string_view name, std::string_view inside = "GameplayWindow") {
        return Root().Find(inside)->Find(name)->IsActive();
    }
    // Leaves the purchase popup open. The recorded changes are cleared after the stock is set and
    // before the tap, so that only the purchase itself shows up in them.
    void RunOutOfHammers(int gold, int tickets) {
        SetStock(*this, ConsumableItemType::Gold, gold);
        SetStock(*this, ConsumableItemType::SkipItTicket, tickets);
        SetStock(*this, ConsumableItemType::Hammer, 0);
        Send<BoosterAmountChanged>(Booster::Hammer, 0);
        diffs.clear();
        Tap("hammerButton");
        WaitFor("BuyBoosterPopup");
    }

    // Holds only the latest request. Tests take it out with std::exchange, and value() throws if
    // no advert was asked for.
    std::optional<RewardedAdRequest> rewarded;
    std::optional<InterstitialAdRequest> interstitial;
    std::vector<std::string> diffs;
};

TEST_F(LevelHud, PassesTheFingerToTheBoardUntilAPopupTakesItAway) {
    Play();
    std::vector<std::string> heard;
    scope.Listen<SnapGameItem>([&](float x) { heard.push_back(fmt::format("snap {:.2f}", x)); });
    scope.Listen<MoveGameItem>(
        [&](Vec2 at, float by) { heard.push_back(fmt::format("move {:.2f} {:.2f}", at.x, by)); });
    scope.Listen<DropItem>([&](float x) { heard.push_back(fmt::format("drop {:.2f}", x)); });
    EXPECT_TRUE(IsShown("tutorialSliderWidget"));
    // The first touch puts the slider hint away, and also accounts for the first snap and drop in
    // the list below.
    Tap(Vec2(0.3f, 0.5f));
    EXPECT_FALSE(IsShown("tutorialSliderWidget"));

    Touch("down", {0.5f, 0.5f});
    Touch("move", {0.6f, 0.5f});
    RunFrames();
    // From here on the finger no longer belongs to the board, so neither the move to 0.7 nor the
    // release may be heard, and the second touch ends without a drop.
    Send<GameplayProcessStarted>();
    Touch("move", {0.7f, 0.5f});
    Touch("up", {0.7f, 0.5f});
    RunFrames();
    // The move reports the new place and the step: from 0.5 to 0.6 gives 0.60 and 0.10.
    EXPECT_THAT(heard, ElementsAre("snap 0.30", "drop 0.30", "snap 0.50", "move 0.60 0.10"));
}

TEST_F(LevelHud, RestartsFromEitherButtonOnlyAfterTheAdvert) {
    Play(R"({"StartWithPieceRewardedCount": 0})");
    for (const bool fromSettings : {false, true}) {
        RunSeconds(1);
        Tap(Vec2(0.3f, 0.5f));
        RunSeconds(2);
        if (fromSettings) {
            Tap("settingsButton");
            WaitFor("SettingsPopup");
        }
        Tap(fromSettings ? "restartGameButton" : "restartButton");
        // The piece is still there, because the button has only asked for an advert so far. The
        // restart waits for OnComplete.
        ASSERT_EQ(PieceCount(), 1u);
        ASSERT_TRUE(interstitial);
        EXPECT_EQ(interstitial->adOrigin, InterstitialAdOrigin::reset_level);
        // Emptying the optional makes the second round prove that the settings button sends a
        // request of its own.
        std::exchange(interstitial, {})->OnComplete();
        WaitFor("GameplayWindow");
        EXPECT_EQ(PieceCount(), 0u);
    }
}

TEST_F(LevelHud, OffersPiecesOnlyToAReturningPlayerAndRelaysAdBreaksOnceWhileALevelRuns) {
    Play();
    const int& offers = Count<LevelStartedEmpty>();
    const int& breaks = Count<OpenAdBreakPopup>();
    // An offer needs both a best score and a level started with true. This start lacks the score
    // and the next one the flag, so only the third counts.
    Send<OnLevelStarted>(true);
    OrchardropSaveData::bestScore = 12;
    Send<OnLevelStarted>(false);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(TextOf("bestScoreText"), "12");
    Send<OnLevelStarted>(true);
    EXPECT_EQ(offers, 1);

    Send<AdBreakStarted>();
    Send<OnLevelFinished>();
    // The level is over by now, so this second break must not be passed on.
    Send<AdBreakStarted>();
    EXPECT_EQ(breaks, 1);
}

TEST_F(LevelHud, TheBannersCloseButtonSellsTheAdvertsAwayAndGoesWithThem) {
    Play(R"({"NoAdsAvailable": true})");
    Tap("closeBannerButton");
    WaitFor("PurchaseCompletedPopup");
    Tap("continueButton");
    WaitFor("GameplayWindow");
    EXPECT_FALSE(IsShown("bannerArea"));
    EXPECT_FALSE(CanTap("noAdsButton"));
}

TEST_F(LevelHud, ClearsSmallPiecesForAWatchedAdvertOrATicket) {
    Play();
    const int& clearings = Count<ClearSmallPieces>();
    EXPECT_FALSE(CanTap("clearSmallPiecesButton"));
    Send<EnableClearSmallPieces>(true);
    Tap("clearSmallPiecesButton");
    // One tap locks the button while the advert is pending, which prevents a second request.
    EXPECT_FALSE(CanTap("clearSmallPiecesButton"));
    // An advert that was not watched clears nothing but frees the button, as the next tap needs
    // it.
    std::exchange(rewarded, {}).value().callback(false);
    EXPECT_EQ(clearings, 0);
    Tap("clearSmallPiecesButton");
    std::exchange(rewarded, {}).value().callback(true);
    EXPECT_EQ(clearings, 1);

    // With a ticket in stock the tap clears at once and no advert is requested.
    SetStock(*this, ConsumableItemType::SkipItTicket, 1);
    diffs.clear();
    Send<EnableClearSmallPieces>(true);
    Tap("clearSmallPiecesButton");
    EXPECT_EQ(clearings, 2);
    EXPECT_FALSE(rewarded);
    EXPECT_THAT(diffs, ElementsAre("skip_it_ticket -1 clear_small_pieces skip_it"));
}

TEST_F(LevelHud, OfferButtonsTakeTurnsAndALoneOneIsInView) {
    Play();
    Node& noAds = Find<GameplayWindow>().NoAdsButton();
    Node& limited = Find<GameplayWindow>().LimitedOfferButton();
    // The pair is the no-adverts button first and the limited offer second. A positive anchored x
    // means that the button has slid into view.
    const auto inView = [&] { return std::pair(noAds.AnchoredPosition().x > 0, limited.AnchoredPosition().x > 0); };
    const int& swaps = Count<ChangeOfferButtonCompleted>();
    noAds.SetActive(false);
    limited.SetActive(true);
    RunFrames();
    // Both are active now but only one fits in view, so the signal makes them change places.
    noAds.SetActive(true);
    Send<ChangeOfferButton>();
    RunSeconds(1.1);
    EXPECT_EQ(inView(), std::pair(true, false));
    EXPECT_EQ(swaps, 1);
    // The button in view goes away, and the other has to return within a frame without a signal.
    noAds.SetActive(false);
    RunFrames();
    EXPECT_EQ(inView(), std::pair(false, true));
}

TEST_F(LevelHud, TournamentFruitFliesToItsButtonOnlyWhileThatShows) {
    Play();
    // No tournament is running yet, so its button is hidden and the fruit has nowhere to fly.
    Send<TournamentTargetFruitCreated>(Vec2(0.5f, 0.3f));
    EXPECT_FALSE(IsShown("progressTargetParticleImage"));
    Send<TournamentStateChanged>(TournamentState::NotStarted, TournamentState::OnGoing);
    RunFrames();
    Send<TournamentTargetFruitCreated>(Vec2(0.5f, 0.3f));
    EXPECT_TRUE(IsShown("progressTargetParticleImage"));
    EXPECT_TRUE(RunUntil([this] { return !IsShown("progressTargetParticleImage"); }, 2));
    // The hidden image keeps its last position, so this still measures where the flight ended.
    EXPECT_LT(
        Distance(Root().Find("progressTargetParticleImage")->Position(), Root().Find("tournamentButton")->Position()),
        1);
}

TEST_F(LevelHud, BoostersAreUsedByTapsAndBoughtForGoldWhenTheyRunOut) {
    Play();
    RunSeconds(1);
    Tap(Vec2(0.3f, 0.5f));
    RunSeconds(2);
    // Only one piece has been dropped, and its board position can be used directly as the place to
    // tap.
    const Data piece = Do("board")["pieces"].Items().at(0);
    Tap("hammerButton");
    RunSeconds(1);
    Tap(Vec2(piece["x"].As<float>(), piece["y"].As<float>()));
    RunSeconds(3);
    EXPECT_EQ(PieceCount(), 0u);
    Tap("rainbowButton");
    RunSeconds(2);
    Tap(Vec2(0.5f, 0.5f));
    RunSeconds(2);
    // Arming a booster by its button costs nothing yet: one unit is booked for each completed use.
    // The exchange leaves the list empty for the purchases that follow.
    EXPECT_THAT(std::exchange(diffs, {}), ElementsAre("hammer -1 gameplay use", "rainbow -1 gameplay use"));

    // The type is std::string and not a character pointer, so that the names below can be joined
    // with +.
    for (const std::string booster : {"hammer", "rainbow"}) {
        // A single use has emptied the stock, so the plus stands in the widget until a purchase
        // brings the count back.
        EXPECT_TRUE(IsShown("plus", booster + "Widget"));
        Tap(booster + "Button");
        WaitFor("BuyBoosterPopup");
        Tap("buyButton");
        WaitFor("GameplayWindow");
        EXPECT_THAT(std::exchange(diffs, {}),
                    ElementsAre("gold -50 buy_booster_popup buy", booster + " 1 buy_booster_popup buy"));
        EXPECT_TRUE(IsShown("stock", booster + "Widget"));
    }
}

TEST_F(LevelHud, ShortOfGoldABoosterCostsATicketOrAWatchedAdvert) {
    Play();
    // One gold short of the price of 50, which rules out the gold button and leaves the ticket.
    RunOutOfHammers(49, 2);
    EXPECT_TRUE(IsShown("skipItInfoOnlyWidget", "hammerWidget"));
    EXPECT_FALSE(CanTap("buyButton"));
    Tap("skipItButton");
    WaitFor("GameplayWindow");
    EXPECT_THAT(std::exchange(diffs, {}),
                ElementsAre("skip_it_ticket -1 buy_booster_popup skip_it", "hammer 1 buy_booster_popup buy"));

    RunOutOfHammers(49, 0);
    Tap("rewardedButton");
    // A refused advert grants nothing and leaves the popup open for another try.
    std::exchange(rewarded, {}).value().callback(false);
    EXPECT_THAT(diffs, IsEmpty());
    Tap("rewardedButton");
    std::exchange(rewarded, {}).value().callback(true);
    WaitFor("GameplayWindow");
    EXPECT_EQ(GlobalSaveData::Hammer.Amount(), 1);
}

TEST_F(LevelHud, GoldFromTheForcedStoreCompletesThePurchaseOnce) {
    Play(R"({"IsStorePopUpForcedEnabled": true})");
    RunOutOfHammers(49, 0);
    Tap("buyButton");
    WaitFor("StorePopup");
    // Leaving the store without buying returns to the popup and must not charge or grant anything.
    Tap("closeButton");
    WaitFor("BuyBoosterPopup");
    EXPECT_THAT(diffs, IsEmpty());

    Tap("buyButton");
    WaitFor("StorePopup");
    Tap("GoldPack1");
    WaitFor("PurchaseCompletedPopup");
    Tap("continueButton");
    WaitFor("GameplayWindow");
    // The purchase completes itself once the gold arrives, marked as buy_auto: 49 + 500 - 50
    // leaves 499. The store was opened twice, yet only one hammer is sold.
    EXPECT_THAT(diffs, ElementsAre("gold 500 store purchase", "gold -50 buy_booster_popup buy_auto",
                                   "hammer 1 buy_booster_popup buy"));
}

TEST_F(LevelHud, ABadPriceOrAmountNeitherPaysThePlayerNorSellsNothing) {
    // Taken as they stand, a price of -5 would raise 10 gold to 15 and an amount of 0 would sell
    // an empty pack. Instead nothing is charged and one hammer is given.
    Play(R"({"AddBoosterGoldPrice": -5, "RewardedBoosterAmount": 0})");
    RunOutOfHammers(10, 0);
    Tap("buyButton");
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), 10);
    EXPECT_EQ(GlobalSaveData::Hammer.Amount(), 1);
}

TEST_F(LevelHud, AWaitingHammerLetsNoPieceDropAndIsPutAwayByItsButtonOrAPopup) {
    Play();
    RunSeconds(1);
    Tap(Vec2(0.3f, 0.5f));
    RunSeconds(2);
    Tap("hammerButton");
    // A tap beside the piece neither drops a new one nor spends the waiting hammer.
    Tap(Vec2(0.7f, 0.5f));
    RunSeconds(2);
    EXPECT_EQ(PieceCount(), 1u);
    // While the hammer waits, its own button is the only control left, so the player can still
    // back out.
    EXPECT_THAT(Controls(), ElementsAre("hammerButton"));
    Tap("hammerButton");
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("homeButton"));

    Tap("hammerButton");
    // Opened by signal, since no other button can be tapped now. The popup has to free its own
    // controls and leave the hammer unspent.
    Send<ShowBuyBoosterPopup>(Booster::Rainbow, 1);
    WaitFor("BuyBoosterPopup");
    EXPECT_TRUE(CanTap("buyButton"));
    EXPECT_THAT(diffs, IsEmpty());
}

TEST_F(LevelHud, BoostersIgnorePressesWhileAStageOpens) {
    Play();
    Send<StageUnlockedAnimStart>();
    EXPECT_FALSE(CanTap("hammerButton"));
    Send<StageUnlockedAnimEnd>();
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("hammerButton"));
}

}  // namespace
}  // namespace od
