/*
 * Plays the skin shop from inside a level and checks that the chosen set of pieces appears on the
 * board, in the event and in the race, and that it is kept in the save data. OpenShop leads from
 * the menu into a level and to the popup. Closing the popup returns to the level, which is where
 * tests set the stock of tickets before opening the shop again. Sets are named by their position
 * in the ordered list, counted from 0, and the first page of the shop shows six of them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/app_manager.hpp"
#include "app/saves/global_save_data.hpp"
#include "features/progressive_event/progressive_event_fill_bars.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/skin_shop/shop_manager.hpp"
#include "features/skin_shop/shop_selection_panel.hpp"
#include "features/tournament/tournament_items.hpp"
#include "gameplay/pieces/game_piece.hpp"
#include "gameplay/pieces/game_piece_data.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"
#include "support/stock.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"

namespace od {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

// Takes the script interface, so it serves the test's own game and a separate process alike. The
// tap in the middle of the way plays into the level first, so there are pieces on the board for a
// new skin to change.
void OpenShop(test::GameScript& game) {
    game.WaitFor("MenuWindow");
    game.Tap("playButton");
    game.WaitFor("GameplayWindow");
    game.RunSeconds(1);
    game.Tap({0.3f, 0.5f});
    game.RunSeconds(2);
    game.Tap("shopButton");
    game.WaitFor("ShopPopup");
}

class SkinShopTest : public test::GameTest {
protected:
    static std::string SetId(std::size_t position) {
        return Use<GamePieceFactoryData>().GetContainersOrdered().at(position)->id;
    }
    /// The sprite of each piece in play.
    std::vector<std::string> Board() {
        std::vector<std::string> sprites;
        for (const GamePiece* piece : Root().GetAllInChildren<GamePiece>()) {
            // Inactive pieces are left out, as they are not in play and their sprite says nothing
            // about the chosen set.
            if (piece->GetNode().IsActive()) sprites.push_back(piece->GetSprite().Id());
        }
        // Guards the checks made with Each, which would pass on an empty board.
        EXPECT_GE(sprites.size(), 2u);
        return sprites;
    }
    std::vector<std::string> MarkedSets() {
        std::vector<std::string> ids;
        for (const auto* button : Root().GetAllInChildren<ShopSkinSelectionButton>()) {
            // Goes by the mark that is drawn and not by the saved choice, so a mark left on the
            // wrong button or on two at once is found.
            if (button->GetNode().Find("selectedIndicator")->IsActive()) ids.push_back(button->ContainerId());
        }
        return ids;
    }
    void Turn(std::string_view arrow) {
        Tap(arrow);
        Try("tap", R"({"name": ")" + std::string(arrow) + R"("})");  // a hasty second press is ignored
        RunSeconds(1);
    }
    // Spends one ticket, so the stock has to cover each call. The shop stays open beneath the new
    // popup and both have a closeButton, which is why the second tap names its screen.
    void UnlockOne() {
        Tap("skipItButton");
        Tap("closeButton");  // ignored while the mark hops
        WaitFor("NewSetUnlockedPopup");
        RunSeconds(2);
        Tap("closeButton", "NewSetUnlockedPopup");
        WaitFor("ShopPopup");
    }
};

TEST_F(SkinShopTest, ASkinChosenInMidLevelDressesTheBoardAndIsKept) {
    {
        // The block ends this process before the test's own game opens the same data directory.
        // The new game must then start with the set chosen here.
        test::GameProcess before(dataDir.Path());
        OpenShop(before);
        before.Tap("skinButton1");
        EXPECT_FALSE(before.CanTap("skinButton2")) << "it is locked";
    }
    OpenShop(*this);
    EXPECT_THAT(Board(), Each(StartsWith("pieces/sweets/")));
    EXPECT_THAT(MarkedSets(), ElementsAre(SetId(1)));
    // The pieces already lying on the board change their sprites, not just those still to come.
    Tap("skinButton0");
    EXPECT_THAT(Board(), Each(StartsWith("pieces/fruit/")));
}

TEST_F(SkinShopTest, TheEventAndTheRaceShowWhatTheyCountAsTheChosenSetDrawsIt) {
    Launch({.remote = R"({"TournamentFruitTargetId": 9})"});
    WaitFor("MenuWindow");
    const auto& sets = Use<GamePieceFactoryData>().GetContainersOrdered();
    const auto reef = std::ranges::find(sets, "Coral Reef", &GamePieceDataContainer::name);
    // Unlocked directly in the save data before the shop opens, so that its button can be tapped
    // without a ticket.
    ShopSaveData::Unlock((*reef)->id);
    OpenShop(*this);
    // Buttons are numbered within a page, so this works as long as the set stands on the first
    // one.
    Tap(fmt::format("skinButton{}", reef - sets.begin()));
    Tap("resumeButton");
    WaitFor("GameplayWindow");
    Tap("homeButton");
    WaitFor("MenuWindow");

    auto& event = AppManager::Instance()->Get<ProgressiveEventManager>();
    event.Unlock();
    RunSeconds(1);
    // Missions count the pieces from 1.
    const int collected = static_cast<int>(event.CurrentMissionType());
    // The number becomes an index below. These checks stop the test before a mission type outside
    // the range could read a wrong piece: type 1 is piece 0, and type 8 is piece 7.
    ASSERT_GE(collected, 1);
    ASSERT_LE(collected, 8);
    const auto& mission = *Find<ProgressiveEventFillBar>().GetNode().Find("targetImage")->Get<ImageWithShadowWidget>();
    EXPECT_EQ(mission.Icon().GetSprite(), (*reef)->GetPieceByIndex(collected - 1)->sprite);
    EXPECT_THAT(mission.Icon().GetSprite().Id(), StartsWith("pieces/sea/"));
    Do("show", R"({"screen": "TournamentPopup"})");
    WaitFor("TournamentPopup");
    const auto* line = Root().GetInChildren<TournamentUILineItem>();
    ASSERT_TRUE(line);
    // The remote target of 9 must show as the piece numbered 09 in the chosen set, not in the
    // default one.
    EXPECT_EQ(line->GetNode().Find("target")->Get<Image>()->GetSprite().Id(), "pieces/sea/09_anglerfish");
}

TEST_F(SkinShopTest, TicketsUnlockEachPagesSetsAndTheMarkStaysWithItsSet) {
    OpenShop(*this);
    Tap("resumeButton");
    SetStock(*this, ConsumableItemType::SkipItTicket, 9);
    WaitFor("GameplayWindow");
    Tap("shopButton");
    WaitFor("ShopPopup");
    // Two of the six sets on this page are owned from the start, so four tickets complete it. With
    // nothing left to win here the ticket button goes dead, although five tickets remain.
    for (int locked = 4; locked > 0; --locked) UnlockOne();
    EXPECT_EQ(ShopSaveData::unlockedSkinIds->size(), 6u);
    EXPECT_FALSE(CanTap("skipItButton"));

    Turn("nextButton");
    EXPECT_FALSE(CanTap("nextButton") || CanTap("skinButton1"));
    UnlockOne();
    // Nine tickets less four on the first page and one on the second.
    EXPECT_EQ(GlobalSaveData::SkipItTicket.Amount(), 4);
    Tap("skinButton0");
    Tap("resumeButton");
    WaitFor("GameplayWindow");
    Tap("shopButton");
    WaitFor("ShopPopup");
    for (int round = 0; round < 2; ++round) {
        // Position 6 is the first button of the second page. The first round finds it right after
        // the shop opens, so the shop must open on the page of the chosen set. Turning away must
        // not leave the mark on the button that stands in the same place.
        EXPECT_THAT(MarkedSets(), ElementsAre(SetId(6)));
        Turn("previousButton");
        EXPECT_THAT(MarkedSets(), testing::IsEmpty());
        Turn("nextButton");
    }
}

TEST_F(SkinShopTest, TheSetThatATicketWinsIsStoredWithTheSpendAndShownByTheHops) {
    OpenShop(*this);
    Tap("resumeButton");
    SetStock(*this, ConsumableItemType::SkipItTicket, 1);
    WaitFor("GameplayWindow");
    Tap("shopButton");
    WaitFor("ShopPopup");
    const std::size_t owned = ShopSaveData::unlockedSkinIds->size();

    Tap("skipItButton");
    // A frame is enough for the save to be written, long before the hops end. The stored files
    // must then show both the ticket gone and the set won.
    RunFrames();
    EXPECT_EQ(Stored("GlobalSaveData")["SkipItTicket"]["amount"].As<int>(), 0);
    const auto stored = Stored("ShopSaveData")["unlockedSkinIds"].As<std::vector<std::string>>();
    ASSERT_EQ(stored.size(), owned + 1) << "a crash during the hops would cost the ticket and give nothing";

    WaitFor("NewSetUnlockedPopup");
    // Nothing may be added or exchanged when the hops finish; they only present the result that is
    // already stored.
    EXPECT_EQ(*ShopSaveData::unlockedSkinIds, stored);
    // Counts the buttons found for the set, since the loop would also pass if none carried its id.
    int shown = 0;
    for (const auto* button : Root().GetAllInChildren<ShopSkinSelectionButton>()) {
        if (button->ContainerId() != stored.back()) continue;
        EXPECT_FALSE(button->IsLocked()) << "the hops stopped on another set";
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

TEST_F(SkinShopTest, ASavedSetThatNoLongerExistsGivesWayToTheDefault) {
    WaitFor("MenuWindow");
    ShopSaveData::currentSkinId = "gone";
    ShopSaveData::unlockedSkinIds = std::vector<std::string>{"gone", SetId(1), SetId(4)};
    // Stands for a start with a changed list of sets. The unknown id is dropped from the owned
    // sets, the others keep their order, and the default, which was not among them, is added at
    // the end and becomes the chosen one.
    Find<ShopManager>().OnRemoteConfigLoaded();
    EXPECT_EQ(*ShopSaveData::currentSkinId, SetId(0));
    EXPECT_THAT(*ShopSaveData::unlockedSkinIds, ElementsAre(SetId(1), SetId(4), SetId(0)));
}

}  // namespace
}  // namespace od
