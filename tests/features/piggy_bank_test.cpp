/*
 * Follows a piggy bank from the gold that fills it to the payout when it is broken, through the
 * popups and directly on its manager. The bank used in most tests holds 5000, can be broken from
 * 2500, gains 500 from an advert and pays double. A bank keeps the values it was started with, so
 * a changed remote value takes a Restart to show.
 */
#include <algorithm>

#include "app/signals/feature_signals.hpp"
#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "support/game_process.hpp"
#include "support/popup_test.hpp"

namespace od::test {
namespace {

constexpr const char* kRemote = R"({"PiggyBankAvailable": true,
    "PiggyBankUnlockConditionsJson": "{\"or\":[{\"and\":[{\"type\":\"2\",\"count\":0}]}]}"})";

class PiggyBankTest : public PopupTest {
protected:
    PiggyBankManager& Piggy() { return Find<PiggyBankManager>(); }
    // Matches the whole of a text and not a part of it, so "5K" is not found in "2.5K".
    bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }
    /// From the piggy bank's popup back to the menu.
    void BreakAndClaim(double secondsBeforeBreaking = 0) {
        TapTo("purchaseButton", "PiggyBreakPopup");
        RunSeconds(secondsBeforeBreaking);
        Tap("breakButton");
        EXPECT_FALSE(CanTap("claimButton"));
        RunSeconds(2.5);
        TapTo("claimButton", "PurchaseCompletedPopup");
        TapTo("continueButton", "MenuWindow");
    }
};

TEST_F(PiggyBankTest, FillsFromLevelsAndAdvertsAndPaysDoubleOnce) {
    StartInMenu(kRemote);
    // Gold from the wheel must not reach the bank. The 2300 from the level does, and a sum of 2377
    // would fail the exact check further down.
    EarnAndConfirm({{ConsumableItemType::Gold, 77}}, {DiffReason::wheel});
    EarnAndConfirm({{ConsumableItemType::Gold, 2300}}, {DiffReason::level_end});
    Send<EnqueueRunRewards>();
    RunSeconds(8);
    EXPECT_TRUE(Shows("2.3K"));  // on the button, shortened as every counter is

    TapTo("piggyBankFloatingButton", "PiggyBankPopup");
    EXPECT_FALSE(CanTap("purchaseButton"));
    HoldAdverts();
    Tap("rewardedButton");
    // The adverts are held, so the test decides how each one ends. One that reports false must add
    // nothing.
    rewarded.callback(false);
    EXPECT_EQ(Piggy().CurrentPiggyBankAmount(), 2300);
    // Five adverts take 2300 to 4800, and the sixth has room for only 200. The label is read
    // before the tap, as it announces what the next advert will add. Already the first one, at
    // 2800, passes the minimum.
    for (int advert = 0; advert < 6; ++advert) {
        EXPECT_EQ(TextOf("rewardedAmountText"), advert < 5 ? "+500" : "+200");
        Tap("rewardedButton");
        rewarded.callback(true);
        EXPECT_TRUE(CanTap("purchaseButton"));
    }
    EXPECT_FALSE(CanTap("rewardedButton"));
    EXPECT_TRUE(Shows("Best value"));

    const auto before = Gold();
    BreakAndClaim();
    EXPECT_EQ(Gold() - before, 10000);
    EXPECT_EQ(Piggy().CurrentPiggyBankAmount(), 0);
    EXPECT_FALSE(Shows("5K"));
    EXPECT_TRUE(CanTap("piggyBankFloatingButton"));
}

TEST_F(PiggyBankTest, BecomesBreakableExactlyAtItsMinimum) {
    StartInMenu(kRemote);
    // A reference to the running count, not a copy, so the check at the end sees signals sent in
    // between.
    const int& changes = Count<PiggyBankClaimableChanged>();
    const auto before = Gold();
    // Add returns what the bank took in: all of 2499, nothing of -5, then the 1 that reaches 2500.
    // Of the largest int it takes the 2500 still free; a plain sum of the two would overflow.
    // Claimable changes once, at the minimum, and filling up further does not announce it again.
    EXPECT_EQ(Piggy().Add(2499), 2499);
    Piggy().Purchase("test");
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(Piggy().Add(-5), 0);
    EXPECT_EQ(Piggy().Add(1), 1);
    EXPECT_TRUE(Piggy().IsClaimable());
    EXPECT_EQ(Piggy().Add(std::numeric_limits<int>::max()), 2500);
    EXPECT_EQ(changes, 1);
}

TEST_F(PiggyBankTest, ASavedBankWorksWithTheFeatureOffUntilItIsBroken) {
    {
        GameProcess before(dataDir.Path(), {.remote = kRemote});
        before.WaitFor("MenuWindow");
        before.Tap("piggyBankFloatingButton");
        before.WaitFor("PiggyBankPopup");
        // Five adverts of 500 give exactly the minimum of 2500, which later pays 5000. Kill,
        // unlike the Quit of other tests, leaves no orderly ending in which to save.
        for (int advert = 0; advert < 5; ++advert) before.Tap("rewardedButton");
        before.Kill();
    }
    StartInMenu(R"({"PiggyBankAvailable": false})");
    const auto before = Gold();
    TapTo("piggyBankFloatingButton", "PiggyBankPopup");
    BreakAndClaim(1.8);  // while the pig hops
    EXPECT_EQ(Gold() - before, 5000);
    EXPECT_FALSE(CanTap("piggyBankFloatingButton"));
    Piggy().AddLevelEndAmount(100);
    EXPECT_FALSE(Piggy().Bank());
}

TEST_F(PiggyBankTest, NewValuesWaitForTheNextBankAndUselessOnesAreIgnored) {
    StartInMenu(kRemote);
    // The running bank still holds 5000 after the change. The restarted one accepts two thousand
    // million, and its payout, nine times that, is held at the largest int.
    PiggyBankRemoteConfig::PiggyBankDataJson = R"({"breakableMax": 2000000000, "multiplier": 9, "rvRewardAmount": 1})";
    EXPECT_EQ(Piggy().BreakableAmountMax(), 5000);
    Piggy().Restart();
    EXPECT_EQ(Piggy().Add(2'000'000'000), 2'000'000'000);
    EXPECT_EQ(Piggy().Bank()->Payout(), std::numeric_limits<int>::max());
    EXPECT_FALSE(Piggy().IsClaimable()) << "it names no product";

    // The bank before the first case holds two thousand million, so 5000 shows a return to the
    // built-in values and not the last good ones being kept.
    for (const char* json :
         {"", "{", "{}", R"({"breakableMax": 5, "breakableMin": 6, "multiplier": 1})",
          // An advert that would add nothing.
          R"({"breakableMax": 50, "multiplier": 1})", R"({"breakableMax": 50, "multiplier": 1, "rvRewardAmount": 0})",
          R"({"breakableMax": 50, "multiplier": 1, "rvRewardAmount": -500})"}) {
        PiggyBankRemoteConfig::PiggyBankDataJson = json;
        Piggy().Restart();
        EXPECT_EQ(Piggy().BreakableAmountMax(), 5000) << json;
    }
}

}  // namespace
}  // namespace od::test
