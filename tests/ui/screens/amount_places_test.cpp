/*
 * Drives the running game with amounts at or near the end of `int` and checks that the wheel, a
 * reward claim, the counters and the hammer's badge show them shortened but not cut off. Each test
 * launches its own game, waits for a screen, grants or opens something, and lets time run before
 * it reads the labels. Grants add up in the save beyond one `int`, so some expected texts are
 * larger than a single grant could give.
 */
#include <fmt/core.h>

#include <limits>

#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "engine/text/text.hpp"
#include "support/game_test.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/screens/boosters/booster_panel.hpp"
#include "ui/screens/rewards/reward_popup_properties.hpp"

namespace od::test {
namespace {

using enum ConsumableItemType;
using testing::Contains;
using testing::IsEmpty;

constexpr int kMost = std::numeric_limits<int>::max();
const DiffInfo kTest{DiffReason::test, DiffReasonAction::test};

/// The largest amounts that a remote value or a grant can bring, where the player sees them.
class AmountPlaces : public GameTest {
protected:
    /// "screen name: text" of each visible label that does not fit its box.
    std::vector<std::string> Overflowing() {
        std::vector<std::string> cut;
        for (const Data& label : Do("texts")["texts"].Items()) {
            if (label["fits"].As<bool>()) continue;
            cut.push_back(fmt::format("{} {}: {}", label["screen"].As<std::string>(), label["name"].As<std::string>(),
                                      label["text"].As<std::string>()));
        }
        return cut;
    }
    // Goes in unanimated, so the counters need not wait for a flight. For lives with
    // `CountType::Infinite` the amount is in minutes.
    static void Grant(ConsumableItemType item, int amount, CountType counting = CountType::Amount) {
        EarnAndConfirm(ConsumableRewardSignalMeta::Unanimated({item, amount, counting}), kTest);
    }
    // Looked up afresh on each call, so the test keeps no label across a change of the panel.
    Text& HammerBadge() { return *Find<BoosterPanel>().GetNode().Find("hammerWidget")->GetInChildren<Text>(); }
};

TEST_F(AmountPlaces, TheWheelsSlicesAndAClaimFitAndShowEachAmountWhole) {
    // The list is JSON inside a JSON string, so its quotes keep their backslashes, and the doubled
    // braces come out single. `slice` is not a constant expression, hence `fmt::runtime` below.
    const std::string slice = R"({{\"itemType\":{},\"countType\":{},\"min\":{},\"max\":{},\"weight\":1}})";
    std::string slices;
    for (const auto [item, counting, amount] :
         {std::tuple{0, 0, kMost}, {0, 0, 999'999'999}, {4, 0, kMost}, {3, 0, kMost}, {1, 1, kMost}, {2, 0, 123'456}}) {
        slices += (slices.empty() ? "" : ",") + fmt::format(fmt::runtime(slice), item, counting, amount, amount);
    }
    Launch({.remote = fmt::format(R"({{"WheelAvailable": true, "WheelFreeRewardsListJson": "[{{\"pieces\":[{}]}}]",
        "WheelUnlockConditionsJson": "{{\"or\":[{{\"and\":[{{\"type\":\"2\",\"count\":0}}]}}]}}"}})",
                                  slices)});
    WaitFor("WheelPopup");
    RunSeconds(1);
    EXPECT_THAT(Overflowing(), IsEmpty());
    // 2,147,483,647 becomes 2.147B, and 999,999,999 rounds to 1000M rather than moving on to
    // billions. Read as minutes, the largest `int` is 1,491,308 days, hence 1.49Md.
    for (const char* shown : {"2.147B", "1000M", "1.49Md", "123.46K"}) EXPECT_THAT(Texts(), Contains(shown));

    std::vector<ConsumableRewardSignalMeta> claim;
    for (const auto& reward : {ConsumableRewardData{Gold, kMost},
                               {Gold, 999'999'999},
                               {SkipItTicket, kMost},
                               {Health, kMost, CountType::Infinite}}) {
        claim.push_back({reward});
    }
    UIFrameHelper::Instance()->GetUIFrame().OpenWindow(ScreenId::GenericRewardPopup,
                                                       RewardPopupProperties("Wheel", claim, kTest));
    WaitFor("GenericRewardPopup");
    RunSeconds(1);
    EXPECT_THAT(Overflowing(), IsEmpty());
    EXPECT_THAT(Texts(), Contains("1.49Md"));
}

TEST_F(AmountPlaces, TheCountersFitAndShowAllThatIsHeld) {
    // Starting from no gold makes the first grant the whole total, so 999.99K is exact.
    Launch({.remote = R"({"StartingGold": 0})"});
    WaitFor("MenuWindow");
    // The widest of each form: thousands with two decimals, and billions past ten with four digits.
    Grant(Gold, 999'990);
    // 58 times 2,147,483,647 is 124,554,051,526, which is shown as 124.6B.
    for (int grant = 0; grant < 58; ++grant) Grant(SkipItTicket, kMost);
    RunSeconds(2);
    EXPECT_THAT(Overflowing(), IsEmpty());
    EXPECT_THAT(Texts(), Contains("999.99K"));
    EXPECT_THAT(Texts(), Contains("124.6B"));

    // On top of the 999,990 this makes 4,295,967,284, shown as 4.296B.
    for (int grant = 0; grant < 2; ++grant) Grant(Gold, kMost);
    // Far more than the seconds of an `int` reach.
    Grant(Health, kMost, CountType::Infinite);
    RunSeconds(2);
    EXPECT_THAT(Overflowing(), IsEmpty());
    EXPECT_EQ(TextOf("timerText"), "1.49Md");
    EXPECT_THAT(Texts(), Contains("4.296B"));
}

TEST_F(AmountPlaces, TheHammersBadgeShowsTheWholeStockBeforeAndAfterOneIsUsed) {
    Launch();
    WaitFor("MenuWindow");
    Tap("playButton");
    WaitFor("GameplayWindow");
    const std::int64_t before = GlobalSaveData::Hammer.Amount();
    for (int grant = 0; grant < 2; ++grant) Grant(Hammer, kMost);
    RunFrames();
    // `kMost` is widened before it is multiplied, since twice its value does not fit an `int`.
    ASSERT_EQ(GlobalSaveData::Hammer.Amount(), before + 2 * std::int64_t{kMost});
    EXPECT_EQ(HammerBadge().GetText(), "4.295B");
    EXPECT_TRUE(HammerBadge().Fits());

    // As the board spends one; its announcement stops at the end of `int`.
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({Hammer, 1}), kTest);
    // The signal says 2,147,483,647 while the stock is about twice that. A badge that took its
    // number from the signal would fall to 2.147B here.
    Send<BoosterAmountChanged>(Booster::Hammer, kMost);
    RunFrames();
    EXPECT_EQ(HammerBadge().GetText(), "4.295B");
    EXPECT_TRUE(HammerBadge().Fits());
}

}  // namespace
}  // namespace od::test
