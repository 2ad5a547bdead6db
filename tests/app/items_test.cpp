/*
 * Checks how item amounts are capped, spent and reported, how lives add unlimited time, and how
 * rewards are read from configuration and from saves. The fixture listens for ItemDiff and turns
 * each change into a line of text, so a test can compare the whole sequence of reports, including
 * the ones that must not appear.
 */
#include <fmt/core.h>

#include <climits>
#include <set>

#include "app/lives/player_health.hpp"
#include "app/lives/player_health_remote_configs.hpp"
#include "app/rewards/reward_remote_data.hpp"
#include "app/signals/item_signals.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;

class ItemsTest : public EngineTest {
protected:
    ItemsTest() {
        scope.Listen<ItemDiff>([this](const DiffEventPayload& change) {
            // The number before the arrow is the change, not the old amount: "Source 2 -> 10"
            // means 2 were added and 10 are now held.
            reports.push_back(fmt::format("{} {} {} -> {}", EnumName(change.diffItemId), EnumName(change.diffType),
                                          change.itemAmount, change.lastValue));
        });
    }

    const DiffInfo diff{DiffReason::test, DiffReasonAction::test};
    std::vector<std::string> reports;
};

TEST_F(ItemsTest, GrantsStopAtTheMaximumAndOnlyRealChangesAreReported) {
    ConsumableItem hammers(ConsumableItemType::Hammer, 8, 10);
    int writes = 0;
    scope.Listen(hammers.PropertyChanged, [&] { ++writes; });

    // Of the 5 offered only 2 fit between 8 and 10, and the return value is what was really added.
    EXPECT_EQ(hammers.Add(5, diff), 2);
    EXPECT_EQ(hammers.Add(5, diff), 0);
    // PropertyChanged came for both grants, although the second changed nothing and sent no
    // ItemDiff.
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(hammers.Use(11, diff));
    EXPECT_TRUE(hammers.Use(0, diff));
    EXPECT_TRUE(hammers.Use(3, diff));
    // A negative grant takes items away without a report: 10 - 3 - 2 leaves 5, yet only two lines
    // are expected below.
    EXPECT_EQ(hammers.Add(-2, diff), -2);

    EXPECT_EQ(hammers.Amount(), 5);
    EXPECT_THAT(reports, ElementsAre("hammer Source 2 -> 10", "hammer Sink -3 -> 7"));
}

TEST_F(ItemsTest, AmountsAtTheEndsOfTheRangeDoNotWrap) {
    ConsumableItem unset(ConsumableItemType::Gold, -1);
    EXPECT_EQ(unset.Add(INT_MAX, diff), INT_MAX);

    ConsumableItem hoard(ConsumableItemType::Gold, ItemBase::kNoMaximum - 3);
    EXPECT_EQ(hoard.Add(10, diff), 3);
    // Using a negative amount is a grant, so it has to stop at the maximum as well.
    EXPECT_TRUE(hoard.Use(-10, diff));
    EXPECT_EQ(hoard.Amount(), ItemBase::kNoMaximum);
    EXPECT_EQ(hoard.AmountAsInt(), INT_MAX);
}

TEST_F(ItemsTest, LivesAreCappedButReportWhatWasAskedFor) {
    PlayerHealth lives(4);
    EXPECT_EQ(lives.Add(3, diff), 1);
    EXPECT_EQ(lives.Add(1, diff), 0);
    // One life was added, but the report carries the 3 that were asked for. The grant of 1 at the
    // full 5 lives sends none.
    EXPECT_THAT(reports, ElementsAre("health Source 3 -> 5"));

    // A negative maximum counts as 0, so the grant removes the 5 lives held and returns -5, not
    // -6.
    PlayerHealthRemoteConfigs::MaxPlayerHealth = -1;
    EXPECT_EQ(lives.Add(INT_MAX, diff), -5);
}

TEST_F(ItemsTest, UnlimitedTimeAddsUpAndSparesTheLives) {
    PlayerHealth lives(0);
    EXPECT_FALSE(lives.AddInfiniteMinutes(0, diff));
    EXPECT_FALSE(lives.Use(1, diff));
    EXPECT_TRUE(lives.AddInfiniteMinutes(15, diff));
    clock->Advance(std::chrono::minutes(5));
    // Adds to the time still running: 15 - 5 leaves 10 minutes, and 30 more make the 40 checked
    // below.
    EXPECT_TRUE(lives.AddInfiniteMinutes(30, diff));

    EXPECT_EQ(lives.InfiniteExpirationDate(), clock->Now().AddMinutes(40));
    EXPECT_TRUE(lives.Use(1, diff));
    // The refused grant of 0 minutes is reported too, while neither call to Use is. The value
    // after the arrow is the number of lives, which stays 0.
    EXPECT_THAT(reports, ElementsAre("health Source 0 -> 0", "health Source 15 -> 0", "health Source 30 -> 0"));
    // Lands exactly on the expiry time, which no longer counts as unlimited.
    clock->Advance(std::chrono::minutes(40));
    EXPECT_FALSE(lives.CanUse(1));
}

TEST_F(ItemsTest, RewardsOfBothKindsKeepTheirStoredForm) {
    const std::string text = R"([{"rewardType":1,"amount":1,"countType":0,"chestType":100},)"
                             R"({"rewardType":0,"amount":30,"countType":1,"itemType":1}])";
    const Data data = Data::Parse(text, "rewards");
    const std::vector<AnyRewardData> expected{
        ChestRewardData(ChestType::Level, 1),
        ConsumableRewardData(ConsumableItemType::Health, 30, CountType::Infinite)};

    EXPECT_EQ(data.As<std::vector<AnyRewardData>>(), expected);
    EXPECT_EQ(FromJson<std::vector<AnyRewardData>>(data), expected);
    // Compared as text, so the order of the fields and the numbers of the enums are part of the
    // stored form.
    EXPECT_EQ(od::ToJson(expected), text);
}

TEST_F(ItemsTest, ARewardOptionNeverYieldsItsMaximum) {
    const Data option = Data::Parse(R"({"min":10,"max":12,"countType":1,"itemType":3,"chestType":2})", "option");
    std::set<int> amounts;
    // The maximum is exclusive, so 10 to 12 gives 10 or 11. A hundred draws make it practically
    // impossible to miss one of the two.
    for (int draw = 0; draw < 100; ++draw)
        amounts.insert(option.As<ConsumableRewardRemoteData>().ToRewardData().amount);
    EXPECT_THAT(amounts, ElementsAre(10, 11));
    // The same data read as a chest ignores countType 1, because a chest is counted and not timed.
    EXPECT_EQ(option.As<ChestRewardRemoteData>().ToRewardData().countType, CountType::Amount);
}

TEST_F(ItemsTest, AConfiguredRewardThatWouldGrantNothingIsRefusedAsAnUnknownItemIs) {
    // Returns the message of the DataError that reading raised, or "taken" if there was none.
    const auto refusal = [](std::string_view text, auto read) -> std::string {
        try {
            read(Data::Parse(text, "list"));
        } catch (const DataError& error) {
            return error.what();
        }
        return "taken";
    };
    const auto reward = [](const Data& data) { data.As<std::vector<ConsumableRewardData>>(); };
    const auto chest = [](const Data& data) { data.As<ChestRewardData>(); };
    const auto option = [](const Data& data) { data.As<ConsumableRewardRemoteData>(); };
    constexpr std::string_view kNothing = "expected at least 1, or the reward grants nothing";
    // The path names the entry at fault: index 1 is refused although index 0 is fine.
    EXPECT_EQ(refusal(R"([{"itemType": 0, "amount": 5}, {"itemType": 0, "amount": -100}])", reward),
              fmt::format("list: $[1].amount: {}", kNothing));
    EXPECT_EQ(refusal(R"([{"itemType": 0, "amount": 0}])", reward), fmt::format("list: $[0].amount: {}", kNothing));
    // With no amount field to point at, the message names the whole entry.
    EXPECT_EQ(refusal(R"([{"itemType": 3}])", reward), fmt::format("list: $[0]: {}", kNothing));
    EXPECT_EQ(refusal(R"([{"itemType": 99, "amount": 5}])", reward),
              "list: $[0].itemType: 99 is not one of the known values");
    EXPECT_EQ(refusal(R"({"min": -100, "max": 10})", option), fmt::format("list: $.min: {}", kNothing));
    EXPECT_EQ(refusal(R"({"min": 0, "max": 0})", option), fmt::format("list: $.min: {}", kNothing));
    // The maximum is never drawn, so 0 is allowed as the lower end of a downward range, whose last
    // value is then 1. Anything below 0 would let 0 itself be drawn.
    EXPECT_EQ(refusal(R"({"min": 1, "max": -100})", option),
              "list: $.max: expected at least 0, or the reward grants nothing");
    // Drawn from 5 down to 1.
    EXPECT_EQ(refusal(R"({"min": 5, "max": 0})", option), "taken");

    // A chest comes whole whatever its amount, but not a negative one.
    EXPECT_EQ(refusal(R"({"chestType": 1, "amount": 0})", chest), "taken");
    EXPECT_EQ(refusal(R"({"chestType": 1, "amount": -1})", chest),
              "list: $.amount: expected at least 0, or the reward grants nothing");

    // A saved reward is read as it was written: refusing it would lose what stands beside it.
    EXPECT_EQ(FromJson<ConsumableRewardData>(Data::Parse(R"({"amount": -3})", "save")).amount, -3);
}

}  // namespace
}  // namespace od::test
