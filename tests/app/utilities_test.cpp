/*
 * Checks the small helpers of the app: plurals, enum masks, geometry, random draws, bot names,
 * picture tables and the test for development installs. The tests do not depend on each other.
 * Those on random results draw many times and check the spread or the set of outcomes instead of
 * single values.
 */
#include <set>

#include "app/debug/sr_activity_controller.hpp"
#include "app/profile/avatar_manager.hpp"
#include "app/profile/bot_manager.hpp"
#include "app/sprites/sprite_database.hpp"
#include "app/utilities/extensions.hpp"
#include "app/utilities/node_extensions.hpp"
#include "app/utilities/qorv_helpers.hpp"
#include "engine/physics/body.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

using testing::MatchesRegex;

using AppUtilitiesTest = EngineTest;

// Declared out of order on purpose, so that a list in order of declaration would differ from one
// in order of value.
OD_ENUM(Mask, C = 4, None = 0, A = 1, B = 2);

TEST_F(AppUtilitiesTest, NounsTakeTheirEnglishPlural) {
    // "fe" is too short for the rule that turns knife into knives, and "cats" is already plural.
    // An added ending is in small letters even after capitals.
    const std::pair<const char*, const char*> cases[] = {
        {"Mouse", "mice"},   {"city", "cities"}, {"day", "days"},  {"BOX", "BOXes"},     {"leaf", "leaves"},
        {"knife", "knives"}, {"fe", "fes"},      {"bus", "buses"}, {"glass", "glasses"}, {"cats", "cats"}};
    for (const auto& [noun, plural] : cases) EXPECT_EQ(EngPluralize(noun, 0), plural);
    EXPECT_EQ(EngPluralize("cat", 1), "cat");
}

TEST_F(AppUtilitiesTest, MasksListTheirNamesByValue) {
    EXPECT_EQ(ToNamesStr(static_cast<Mask>(5)), "A,C");
    // 5 is A and C, 3 is A and B. Sharing A is not enough to be in the mask.
    EXPECT_FALSE(IsIn(static_cast<Mask>(5), static_cast<Mask>(3)));
}

TEST_F(AppUtilitiesTest, SegmentsMeetOnlyWithinTheirEnds) {
    using QorvHelpers::Physics::LineLineIntersection;
    EXPECT_EQ(LineLineIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec2(1, 1));
    // Touching at an end counts as meeting. Below, the first pair would meet only if a segment
    // were extended, and the second is parallel.
    EXPECT_EQ(LineLineIntersection({0, 0}, {2, 0}, {2, 0}, {2, 5}), Vec2(2, 0));
    EXPECT_FALSE(LineLineIntersection({0, 0}, {2, 0}, {1, 1}, {1, 5}));
    EXPECT_FALSE(LineLineIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}));
}

TEST_F(AppUtilitiesTest, GaussianDrawsHaveTheSpreadAskedFor) {
    constexpr int kDraws = 5000;
    double squares = 0;
    for (int draw = 0; draw < kDraws; ++draw)
        squares += std::pow(QorvHelpers::Random::GetGaussianDistributedRange(3, 17) - 10, 2);
    // Deviations are taken from 10, the middle of 3 and 17. With 5000 draws the measured spread
    // strays by about 0.02, so 0.1 leaves ample room.
    EXPECT_NEAR(std::sqrt(squares / kDraws), 2, 0.1);
}

TEST_F(AppUtilitiesTest, MovingThePivotLeavesTheRectangleInPlace) {
    Node& card =
        root.AddChild("card").Place(anchor::kTop, {5, 7}, {100, 40}).SetLocalRotation(30).SetLocalScale({2, 3});
    // Taken before the pivot moves. The rotation and the uneven scale make sure that the
    // correction of the position goes through both.
    const Vec2 corner = card.ToWorld(card.LocalRect().min);
    SetPivotInPlace(card, anchor::kTopRight);
    EXPECT_LT(Distance(card.ToWorld(card.LocalRect().min), corner), 0.001f);
}

TEST_F(AppUtilitiesTest, BoundsSpanEveryBodyButNotTheOrigin) {
    Node& group = root.AddChild("group").SetLocalPosition({10, 10});
    // Without a body the result is an empty rectangle, not one at the group's position.
    EXPECT_EQ(CalculateCumulativeBoundsByCollider(group), Rect{});
    group.AddChild("ball").SetLocalScale(2).Add<Body>(BodyType::Static, CircleShape{1});
    group.AddChild("floor").Add<Body>(BodyType::Static, EdgeShape{{{0, -3}, {5, -3}}});
    // The ball has radius 1 at scale 2 around (10, 10) and spans 8 to 12 both ways. The floor runs
    // from x 10 to 15 at y 7. Starting the union from an empty rectangle would wrongly pull in (0,
    // 0).
    EXPECT_EQ(CalculateCumulativeBoundsByCollider(group), Rect::Between({8, 7}, {15, 12}));
}

TEST_F(AppUtilitiesTest, BotNamesArePaddedBlendedAndDisguised) {
    const std::vector<std::string> shortWord{"al"}, longWord{"lightningbolt"};
    std::set<std::string> blends;
    for (int draw = 0; draw < 2000; ++draw) {
        EXPECT_THAT(BotManager::MakeName(shortWord, Rng()), MatchesRegex("Al[0-9]|Al(al?|l)[1-9]{0,7}"));
        blends.insert(BotManager::MakeName(longWord, Rng()));
        EXPECT_THAT(BotManager::GetRandomBotName(), MatchesRegex("[A-Z0-9][a-z0-9]{2,9}"));
    }
    // These come from one long word: cut to ten letters, blended from its parts, and with digits
    // in place of letters, where "light" becomes 116h7.
    EXPECT_THAT(blends, testing::IsSupersetOf({"Lightningb", "Tlobli", "116h7116h7"}));
}

TEST_F(AppUtilitiesTest, EveryKeyHasItsPicture) {
    // Goes through the values of the enum, so a new value without a picture fails here under its
    // own name.
    const auto expectAll = []<class Key, class Entry>(const SpriteDatabaseAsset<Key, Entry>& table) {
        for (const Key key : EnumValues<Key>()) EXPECT_TRUE(table.GetSprite(key).sprite) << EnumName(key);
    };
    const StoreSpriteDatabase& store = SpriteDatabase::Store();
    expectAll(SpriteDatabase::ConsumableItem());
    expectAll(SpriteDatabase::ProgressItem());
    expectAll(SpriteDatabase::Chest());
    expectAll(SpriteDatabase::ProgressiveEventMission());
    expectAll(store.bundleBackgroundDB);
    expectAll(store.consumableBackgroundDB);

    // A level beyond the last picture gets the last one, while an item without such pictures
    // throws.
    EXPECT_EQ(store.GetConsumableLevelSprite(ConsumableItemType::Hammer, 99).Id(), "items/hammer_pile_3");
    EXPECT_THROW(store.GetConsumableLevelSprite(ConsumableItemType::Health, 0), std::out_of_range);

    EXPECT_TRUE(AvatarManager::GetAvatarSprite(AvatarManager::GetAvatarSpriteCount() - 1));
    // The count is one past the last index. It gives an empty sprite and one logged error, but
    // does not throw.
    EXPECT_FALSE(AvatarManager::GetAvatarSprite(AvatarManager::GetAvatarSpriteCount()));
    EXPECT_EQ(log.TakeErrors("is outside"), 1);
}

TEST_F(AppUtilitiesTest, LiveStoresKeepTheDebugPanelShut) {
    for (const char* store : {"", "Unknown", "TestFlight"})
        EXPECT_TRUE(SRActivityController::IsDevelopmentInstall(store));
    // A store name that is not recognised counts as live, so the panel stays shut there. Only an
    // empty name, "Unknown" and "TestFlight" are expected to open it.
    for (const char* store : {"GooglePlay", "OtherStore"})
        EXPECT_FALSE(SRActivityController::IsDevelopmentInstall(store));
}

}  // namespace
}  // namespace od::test
