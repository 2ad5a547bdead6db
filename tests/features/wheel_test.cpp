/*
 * Spins the prize wheel in a running game and checks what it pays, when free and advert spins
 * become available, and which wheel is used when remote lists are unusable. Remote and GoldWheel
 * build the settings text, OpenWheel brings the game to an open wheel, and SpinAndClaim takes one
 * spin through to the collected reward. Tests that depend on time move the clock and then run two
 * frames so the wheel's state can catch up.
 */
#include <fmt/core.h>

#include <array>
#include <map>

#include "engine/text/text.hpp"
#include "features/wheel/wheel.hpp"
#include "features/wheel/wheel_manager.hpp"
#include "features/wheel/wheel_save_data.hpp"
#include "support/game_process.hpp"
#include "support/popup_test.hpp"

namespace od::test {
namespace {

constexpr double kDay = 24 * 3600;

std::string Remote(std::string_view more = "") {
    // The extra text is pasted in front of the last key, so it must be empty or end with a comma.
    return fmt::format(R"({{"WheelAvailable": true, "RvWheelMaxSpinCount": 2, {}
        "WheelUnlockConditionsJson": "{{\"or\":[{{\"and\":[{{\"type\":\"2\",\"count\":0}}]}}]}}"}})",
                       more);
}

/// A remote key with one wheel whose slices pay 100, 101, 102... gold.
std::string GoldWheel(std::string_view key, int slices, int weight = 1) {
    // An equal minimum and maximum make the amount name its slice: three slices pay 100, 101 and
    // 102. The result ends with a comma, as Remote needs, and the inner quotes are escaped because
    // the list travels as a string.
    std::string pieces;
    for (int index = 0; index < slices; ++index) {
        pieces +=
            fmt::format(R"({0}{{\"min\":{1},\"max\":{1},\"weight\":{2}}})", index ? "," : "", 100 + index, weight);
    }
    return fmt::format(R"("{}": "[{{\"pieces\":[{}]}}]",)", key, pieces);
}

class WheelTest : public PopupTest {
protected:
    void OpenWheel(std::string_view more = "") {
        // At launch the wheel opens by itself; it is closed and opened again through its button,
        // so the test begins with a wheel that the player asked for.
        Launch({.remote = Remote(more)});
        WaitFor("WheelPopup");
        TapTo("closeButton", "MenuWindow");
        TapTo("wheelFloatingButton", "WheelPopup");
    }
    void SpinAndClaim(std::string_view button) {
        Tap(button);
        WaitFor("GenericRewardPopup");
        TapTo("claimButton", "WheelPopup");
        RunSeconds(3);
    }
    WheelSpinState State() { return Find<WheelManager>().SpinState(); }

    /// The amount of the visible slice that is nearest the top.
    int AmountUnderPointer() {
        // The map sorts by height, so its last entry is the topmost amount. Slices that are not
        // running are skipped, and at least one must be running.
        std::map<float, int> amountByHeight;
        for (const WheelPiece* piece : Root().GetAllInChildren<WheelPiece>()) {
            const Text& amount = *piece->GetNode().GetInChildren<Text>();
            if (piece->IsRunning()) amountByHeight[amount.GetNode().Position().y] = std::stoi(amount.GetText());
        }
        return amountByHeight.rbegin()->second;
    }
};

class WheelSlicesTest : public WheelTest, public testing::WithParamInterface<int> {};

TEST_P(WheelSlicesTest, StopsOnTheSliceThatItPays) {
    // Zero hours between free spins makes the next one ready at once, which allows five in a row.
    OpenWheel(GoldWheel("WheelFreeRewardsListJson", GetParam()) + R"("FreeWheelSpinHours": 0,)");
    for (int spin = 0; spin < 5; ++spin) {
        const auto before = Gold();
        Tap("freeSpinButton");
        EXPECT_FALSE(CanTap("closeButton"));
        EXPECT_FALSE(CanTap("freeSpinButton"));
        // The wheel has stopped by now and the gold is already paid, before the claim. As
        // neighbouring amounts differ by 1, stopping one slice off would show.
        RunSeconds(4.3);
        EXPECT_EQ(AmountUnderPointer(), Gold() - before);
        WaitFor("GenericRewardPopup");
        TapTo("claimButton", "WheelPopup");
        RunSeconds(3);
    }
}

INSTANTIATE_TEST_SUITE_P(SliceCounts, WheelSlicesTest, testing::Values(3, 8, 14));

TEST_F(WheelTest, AdvertSpinsFollowTheFreeOneAndReturnWithTheNext) {
    OpenWheel();
    std::vector<std::string> grants;
    scope.Listen<ConsumableEarned>([&](const auto&, const DiffInfo& diff, const auto&) {
        if (diff.diffReason == DiffReason::wheel)
            grants.push_back(fmt::format("{} {}", *diff.reasonId, diff.reasonStep.value_or(0)));
    });
    SpinAndClaim("freeSpinButton");
    SpinAndClaim("rvSpinButton");
    SpinAndClaim("rvSpinButton");
    EXPECT_EQ(grants, (std::vector<std::string>{"spin 0", "rv_spin 1", "rv_spin 2"}));
    EXPECT_EQ(State(), WheelSpinState::NotAvailable);
    EXPECT_FALSE(CanTap("freeSpinButton") || CanTap("rvSpinButton"));

    // Asks for a reward with no spin left: it logs an error and grants nothing, which the count of
    // 3 at the end confirms.
    Find<WheelManager>().GiveReward();
    EXPECT_EQ(log.TakeErrors("Can't spin the wheel while in the state NotAvailable!"), 1);
    // The free spin returns 24 hours after it was used, not with a new date: 23 hours leave the
    // state as it is, and one more brings the spin back and resets the advert count.
    MoveClock(kDay - 3600);
    RunFrames(2);
    EXPECT_EQ(State(), WheelSpinState::NotAvailable) << "midnight brings no spins";
    MoveClock(3600);
    RunFrames(2);
    EXPECT_TRUE(CanTap("freeSpinButton"));
    EXPECT_EQ(*WheelSaveData::todaysRvSpinCount, 0);
    EXPECT_EQ(grants.size(), 3u);
}

TEST_F(WheelTest, ADeclinedAdvertCostsNothingAndDoesNotHoldBackTheFreeSpin) {
    OpenWheel();
    SpinAndClaim("freeSpinButton");
    HoldAdverts();
    Tap("rvSpinButton");
    rewarded.callback(false);
    EXPECT_TRUE(CanTap("closeButton") && CanTap("rvSpinButton"));
    EXPECT_EQ(*WheelSaveData::todaysRvSpinCount, 0);

    // The free spin falls due while the advert is still open. The state holds until the advert's
    // answer arrives, and then moves on.
    Tap("rvSpinButton");
    MoveClock(kDay);
    RunFrames(2);
    EXPECT_EQ(State(), WheelSpinState::RvSpinAvailable) << "the wheel must not change under a spin";
    rewarded.callback(false);
    EXPECT_EQ(State(), WheelSpinState::FreeSpinAvailable);
}

TEST_F(WheelTest, ASpinCutShortPaysOnceAndTheNextWheelsSurviveARestartWithTheFeatureOff) {
    const std::string wheels = GoldWheel("WheelFreeRewardsListJson", 1) + GoldWheel("WheelRvRewardsListJson", 5);
    std::int64_t goldAfterSpin = 0;
    {
        // With a single slice the prize must be 100. Killing the process right after the tap means
        // the gold has to be saved when the spin starts, not when the wheel stops.
        GameProcess before(dataDir.Path(), {.remote = Remote(wheels)});
        before.WaitFor("WheelPopup");
        const auto goldBefore = before.Saved("GlobalSaveData")["Gold"]["amount"].As<std::int64_t>();
        before.Tap("freeSpinButton");
        goldAfterSpin = goldBefore + 100;
        before.Kill();
    }
    StartInMenu(R"({"WheelAvailable": false, "WheelRvRewardsListJson": ""})");
    EXPECT_EQ(Gold(), goldAfterSpin);
    EXPECT_EQ(State(), WheelSpinState::RvSpinAvailable);
    EXPECT_EQ(Find<WheelManager>().CurrentRvReward().pieces.size(), 5u);
    EXPECT_TRUE(CanTap("wheelFloatingButton"));
}

TEST_F(WheelTest, ListsThatCannotBeSpunGiveWayToTheBuiltInOnes) {
    OpenWheel(GoldWheel("WheelFreeRewardsListJson", 4, 0) + R"("WheelRvRewardsListJson": "[]",)");
    EXPECT_EQ(Find<WheelManager>().CurrentFreeReward().pieces.size(), 8u);
    SpinAndClaim("freeSpinButton");
    SpinAndClaim("rvSpinButton");
}

/// A remote wheel of prizes that would grant nothing.
class WheelOfNothing : public WheelTest, public testing::WithParamInterface<const char*> {};

TEST_P(WheelOfNothing, GivesWayToTheBuiltInOne) {
    OpenWheel(fmt::format(R"("WheelFreeRewardsListJson": "[{{\"pieces\":[{}]}}]",)", GetParam()));
    EXPECT_EQ(Find<WheelManager>().CurrentFreeReward().pieces.size(), 8u);
    EXPECT_THAT(log.Text(), testing::HasSubstr("Ignoring WheelFreeRewardsListJson"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("expected at least 1, or the reward grants nothing"));
}

// The last case mixes a good slice of 50 to 60 with one of 0 to 5. That one could pay 0, so the
// whole list is turned down.
INSTANTIATE_TEST_SUITE_P(WheelTest, WheelOfNothing,
                         testing::Values(R"({\"min\":-100,\"max\":-100,\"weight\":1})",
                                         R"({\"min\":0,\"max\":0,\"weight\":1},{\"min\":0,\"max\":0,\"weight\":3})",
                                         R"({\"min\":50,\"max\":60,\"weight\":1},{\"min\":0,\"max\":5,\"weight\":1})"));

TEST_F(WheelTest, AWheelThatOpenedByItselfShowsItsPrizeAtOnce) {
    Launch({.remote = Remote()});
    WaitFor("WheelPopup");
    Tap("freeSpinButton");
    WaitFor("GenericRewardPopup", 6);
    TapTo("claimButton", "WheelPopup");
    RunSeconds(3);
    // The gold counter comes first among the currency panel's amounts.
    EXPECT_EQ(TextOf("totalAmountText"), std::to_string(Gold())) << "the prize flies in while the wheel stays open";
    TapTo("closeButton", "MenuWindow");
    RunSeconds(3);
    EXPECT_TRUE(CanTap("playButton"));
}

TEST_F(WheelTest, PicksByWeight) {
    Launch();
    const WheelRewardSaveItem wheel{{{.weight = 0}, {.weight = 3}, {.weight = 1}}};
    WheelSpinController controller;
    std::array<int, 3> wins{};
    for (int spin = 0; spin < 4000; ++spin) {
        controller.CalculateReward(wheel);
        ++wins.at(static_cast<std::size_t>(controller.RewardIndex()));
    }
    // A weight of 0 must not be drawn at all. Weights 3 and 1 split 4000 spins into about 3000 and
    // 1000; the standard deviation is about 27, so a margin of 120 leaves room for chance.
    EXPECT_EQ(wins[0], 0);
    EXPECT_NEAR(wins[1], 3000, 120);
}

}  // namespace
}  // namespace od::test
