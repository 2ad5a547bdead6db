/*
 * Plays levels to their end and checks what follows: which popup opens, what is spent or paid,
 * which adverts run and where the buttons lead. A level ends either by real drops, through
 * DropUntilFailed, or at once, through Fail and the win lambda, which first hand over what was
 * collected and then send the signal that ends it. From there the tests tap through the popups and
 * compare gold, lives, spends and adverts with the amounts expected. ExpectDropsWork is called
 * where a level must be playable again.
 */
#include <filesystem>

#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "support/game_process.hpp"
#include "support/popup_test.hpp"
#include "support/stock.hpp"
#include "ui/screens/level_end/level_success_popups.hpp"

namespace od {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kWarning = "Give up? You will lose:";

class LevelEnd : public test::PopupTest {
protected:
    void Play(std::string remote = "{}") {
        StartInMenu(std::move(remote));
        TapTo("playButton", "GameplayWindow");
        RunSeconds(1);
    }

    // The gold goes in before the level finishes, so the popup already counts it as collected. No
    // piece is dropped, so the score stays as it was.
    void Fail(int goldCollected = 0) {
        Send<AddAmountToGameplayData>(GameplayDataType::Gold, goldCollected);
        SendSignal("LevelFinished", "[false]");
        WaitFor("FinishFailPopup");
    }

    /// With a single life that does not come back soon.
    void GiveUpLastLife(int gold) {
        StartInMenu(R"({"PlayerHealthCooldownInSeconds": 1800})");
        GlobalSaveData::Health.SetAmount(1);
        SetStock(*this, ConsumableItemType::Gold, gold);
        TapTo("playButton", "GameplayWindow");
        RunSeconds(1);
        Fail();
        // The first close only brings up the warning, as a life is at stake; the second one gives
        // up, and with no life left that leads to the popup awaited here.
        Tap("closeButton");
        TapTo("closeButton", "FinishFailOutOfLivesPopup");
    }

    /// Drops pieces across the box until it overflows, turning down every offer on the way.
    void DropUntilFailed() {
        for (int drop = 0; drop < 2000 && Current() != "FinishFailPopup"; ++drop) {
            if (Current() == "GameplayWindow") {
                // Since 3 and 7 share no factor, successive turns visit seven columns: x is 0.2,
                // 0.5, 0.8, 0.4, 0.7, 0.3, 0.6, then starts over.
                Tap({0.2f + 0.1f * static_cast<float>(drop * 3 % 7), 0.5f});
            } else {
                for (const char* wayOut : {"noThanksButton", "continueButton", "closeButton"}) {
                    if (!CanTap(wayOut)) continue;
                    Tap(wayOut);
                    break;
                }
            }
            RunSeconds(0.5);
        }
        WaitFor("FinishFailPopup", 1);
    }

    void ExpectDropsWork() {
        ASSERT_TRUE(RunUntil([this] { return Do("board")["canDrop"].As<bool>(); }, 10));
        const int& drops = Count<BoosterSupportFunctionCalled>();
        Tap({0.5f, 0.5f});
        RunSeconds(0.5);
        EXPECT_EQ(drops, 1);
    }

    int LitStars() {
        return static_cast<int>(std::ranges::count_if(Root().GetAllInChildren<StarToggle>(), [](StarToggle* star) {
            // A star that is switched on but still changing its size does not count; only the
            // exact final scale does.
            return star->IsOn() && star->GetGraphic()->GetNode().LocalScale() == Vec2(1, 1);
        }));
    }
};

TEST_F(LevelEnd, AFirstGameIsPlayedToItsEndContinuedAndLeftOverTheLeaderboard) {
    Play(R"({"TournamentAvailable": false})");  // a watermelon would bring its invitation over the menu
    DropUntilFailed();
    RunSeconds(1);
    const int score = OrchardropSaveData::lastScore;
    EXPECT_EQ(TextOf("scoreText"), std::to_string(score));
    EXPECT_THAT(Texts(), Contains("Best score!"));

    const std::int64_t goldBefore = Gold();
    Tap("buyAndContinueButton");
    EXPECT_EQ(Gold(), goldBefore - 100);
    DropUntilFailed();
    EXPECT_GT(OrchardropSaveData::lastScore, score);

    EXPECT_THAT(adverts, Contains("new_game_progress_level_popup_open"));
    // Read before leaving, because the gold collected in the level is paid on the way out.
    const std::int64_t goldAtFail = Gold();
    TapTo("noThanksKeepPlayingButton", "FinishFailLeaderboardPopup");
    RunSeconds(6);
    Tap({0.5f, 0.5f});
    WaitFor("MenuWindow", 5);
    EXPECT_EQ(adverts.back(), "finish_fail_retry");
    EXPECT_GT(Gold(), goldAtFail);
    EXPECT_GT(Saved("FailLeaderboardSaveData")["LastRank"].As<int>(), 0);
}

TEST_F(LevelEnd, AContinueIsStoredWithItsGoldAndTheBoardThatItsClearingLeaves) {
    Play();
    DropUntilFailed();
    RunSeconds(1);
    const std::int64_t gold = Gold();
    Tap("buyAndContinueButton");
    RunFrames();
    // The payment and the board to go on with have to be in the save together: with just one of
    // them, a crash would cost the player the gold or give the continue away.
    EXPECT_EQ(Stored("GlobalSaveData")["Gold"]["amount"].As<std::int64_t>(), gold - 100);
    const Data board = Stored("OrchardropSaveData");
    ASSERT_FALSE(board["levelFail"].As<bool>()) << "a crash during the clearing would throw the board away";
    const std::size_t kept = board["currentLevel"].Items().size();
    EXPECT_GT(kept, 0u);
    // The live board still holds the pieces being cleared, while the stored one is already without
    // them.
    EXPECT_LT(kept, Do("board")["pieces"].Items().size());

    // What a start would find if the game crashed now.
    const test::TempDir crashed;
    std::filesystem::copy(dataDir.Path(), crashed.Path(), std::filesystem::copy_options::recursive);
    test::GameProcess after(crashed.Path(), {.remote = R"({"TournamentAvailable": false})"});
    after.WaitFor("MenuWindow");
    after.Tap("playButton");
    after.WaitFor("GameplayWindow");
    // Pieces that the clearing brought together may have merged since.
    const auto largest = [](const Data& pieces) {
        int index = -1;
        for (const Data& piece : pieces.Items()) index = std::max(index, piece["index"].As<int>());
        return index;
    };
    EXPECT_EQ(largest(after.Do("board")["pieces"]), largest(board["currentLevel"])) << "a new board";
    after.RunSeconds(5);
    EXPECT_EQ(after.Do("screens")["current"].As<std::string>(), "GameplayWindow");
}

TEST_F(LevelEnd, ClickingOneSpotDoesNotBuildATowerThatEndsTheGame) {
    Play();
    for (int drop = 0; drop < 16; ++drop) {
        Tap({0.5f, 0.5f});
        RunSeconds(1.2);
    }
    EXPECT_EQ(Current(), "GameplayWindow");
    EXPECT_GT(OrchardropSaveData::lastScore, 0);
}

TEST_F(LevelEnd, OnlyAScoreAboveTheBestBeforeItIsCalledTheBest) {
    Play();
    Fail();
    RunSeconds(1);
    EXPECT_THAT(Texts(), Not(Contains("Best score!"))) << "a first game at 0 points";

    Tap("buyAndContinueButton");
    // Score and best are made equal, so a comparison that lets ties through would wrongly show the
    // label here; the 0 points above test the same edge.
    OrchardropSaveData::lastScore = OrchardropSaveData::bestScore = 40;
    Fail();
    RunSeconds(1);
    EXPECT_THAT(Texts(), Not(Contains("Best score!"))) << "a score that only equals the best";
}

TEST_F(LevelEnd, DecliningWithoutANewBestGoesStraightHomeOnceTheAdvertIsOver) {
    Play();
    const int& gaveUp = Count<GameFailed>();
    Fail(15);
    HoldAdverts();
    Tap("noThanksKeepPlayingButton");
    RunSeconds(1);
    EXPECT_EQ(Current(), "FinishFailPopup");

    interstitial.OnComplete();
    WaitFor("MenuWindow");
    EXPECT_THAT(adverts, ElementsAre("finish_fail_retry"));
    EXPECT_EQ(gaveUp, 0);
    // The 100 gold at the start plus the 15 collected.
    EXPECT_EQ(Gold(), 115);
}

TEST_F(LevelEnd, ClosingWarnsOnceAnOpeningAndLeadsToRetryOrHome) {
    Play();
    for (const std::string exit : {"retryButton", "homeButton", "closeButton"}) {
        SCOPED_TRACE(exit);
        Fail(5);
        EXPECT_THAT(Texts(), Not(Contains(kWarning)));
        Tap("closeButton");
        RunSeconds(1);
        EXPECT_THAT(Texts(), Contains(kWarning));
        // The two things at stake are the 5 gold and a life.
        EXPECT_EQ(Root().Find("rewardImagesRoot")->ChildCount(), 2);

        TapTo("closeButton", "FinishFailRedirectPopup");
        Tap(exit);
        if (exit != "retryButton") {
            WaitFor("MenuWindow");
            RunSeconds(4);
            Tap("playButton");
        }
        WaitFor("GameplayWindow");
        ExpectDropsWork();
    }
    EXPECT_THAT(adverts, ElementsAre("finish_fail_retry", "finish_fail_to_home", "finish_fail_to_home"));
    // 100 at the start and 5 for each of the two ways home; the 5 of the retry round are gone.
    EXPECT_EQ(Gold(), 110);  // the gold shown as lost is paid on each way home
}

TEST_F(LevelEnd, WithNothingToLoseTheFirstCloseEndsTheLevel) {
    Play();
    // With unlimited lives and no gold collected the warning has nothing to list, so a single
    // close is enough.
    EarnAndConfirm({{ConsumableItemType::Health, 30, CountType::Infinite}, {}, true}, {});
    Fail();
    TapTo("closeButton", "FinishFailRedirectPopup");
}

TEST_F(LevelEnd, ContinuesForGoldThenATicketThenAnAdvert) {
    Play();
    SetStock(*this, ConsumableItemType::SkipItTicket, 1);
    for (const char* offer : {"buyAndContinueButton", "skipItButton", "rewardedButton"}) {
        SCOPED_TRACE(offer);
        Fail();
        // The match is exact, so just one way to continue may be offered at a time: the 100 gold
        // come first although a ticket is in stock, the ticket follows once the gold is spent, and
        // the advert comes last.
        EXPECT_THAT(Controls(), testing::UnorderedElementsAre(offer, "noThanksKeepPlayingButton", "closeButton"));
        TapTo(offer, "GameplayWindow");
        ExpectDropsWork();
        RunSeconds(3);
    }
    EXPECT_THAT(spends, ElementsAre("100 Gold level_fail buy", "1 SkipItTicket level_fail skip_it"));
    EXPECT_THAT(adverts, ElementsAre("rewarded finish_fail_continue"));
}

TEST_F(LevelEnd, AnAdvertThatWasNotWatchedLeavesTheOfferOpen) {
    // One gold short of the price of 100, so the advert is offered instead.
    Play(R"({"StartingGold": 99})");
    const int& continued = Count<KeepPlayingTheGame>();
    Fail();
    HoldAdverts();
    Tap("rewardedButton");
    rewarded.callback(false);
    RunSeconds(1);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(CanTap("rewardedButton"));
}

TEST_F(LevelEnd, AForcedStoreIsOpenedForTheMissingGoldAndPaysAsItCloses) {
    Play(R"({"StartingGold": 99, "IsStorePopUpForcedEnabled": true})");
    Fail();
    TapTo("buyAndContinueButton", "StorePopup");
    TapTo("closeButton", "FinishFailPopup");
    EXPECT_THAT(spends, IsEmpty());

    TapTo("buyAndContinueButton", "StorePopup");
    TapTo("GoldPack1", "PurchaseCompletedPopup");
    TapTo("continueButton", "GameplayWindow");
    ExpectDropsWork();
    // Opening and closing the store outside the fail popup must not pay a second time, so the list
    // below holds a single spend.
    TapTo("goldHud", "StorePopup");
    TapTo("closeButton", "GameplayWindow");
    EXPECT_THAT(spends, ElementsAre("100 Gold level_fail buy_auto"));
}

TEST_F(LevelEnd, ATicketFromTheForcedStoreIsOfferedOnComingBack) {
    Play(R"({"StartingGold": 99, "IsStorePopUpForcedEnabled": true})");
    Fail();
    TapTo("buyAndContinueButton", "StorePopup");
    // The ticket arrives while the store is open, so the fail popup has to choose its offer anew
    // when it is shown again.
    SetStock(*this, ConsumableItemType::SkipItTicket, 1);
    TapTo("closeButton", "FinishFailPopup");
    TapTo("skipItButton", "GameplayWindow");
    EXPECT_THAT(spends, ElementsAre("1 SkipItTicket level_fail skip_it"));
}

TEST_F(LevelEnd, OutOfLivesRefillsForGoldAndRetries) {
    GiveUpLastLife(500);
    EXPECT_FALSE(CanTap("rewardedRefillButton"));
    EXPECT_EQ(TextOf("coinAmount"), "500");
    TapTo("refillButton", "GameplayWindow");
    EXPECT_THAT(spends, ElementsAre("500 Gold level_fail refill_health"));
    EXPECT_THAT(adverts, ElementsAre("finish_fail_retry"));
    EXPECT_EQ(GlobalSaveData::Health.Amount(), 4);
    ExpectDropsWork();
}

TEST_F(LevelEnd, OutOfLivesAndGoldRefillsOnlyForAWatchedAdvert) {
    GiveUpLastLife(499);
    EXPECT_FALSE(CanTap("refillButton"));
    HoldAdverts();
    Tap("rewardedRefillButton");
    // While an advert runs a second one cannot be asked for; once it ends unwatched, the button
    // works again and the lives stay at 0.
    EXPECT_FALSE(CanTap("rewardedRefillButton"));
    rewarded.callback(false);
    EXPECT_EQ(GlobalSaveData::Health.Amount(), 0);

    Tap("rewardedRefillButton");
    rewarded.callback(true);
    WaitFor("GameplayWindow");
    EXPECT_EQ(GlobalSaveData::Health.Amount(), 4);
    EXPECT_THAT(spends, IsEmpty());
}

TEST_F(LevelEnd, OutOfLivesDoesNotRefillForGoldThatIsGone) {
    GiveUpLastLife(500);
    // The gold shrinks after the popup has opened with its gold offer, so the tap has to check the
    // stock again: 20 does not cover 500, no life is given, and the popup turns to the advert.
    SetStock(*this, ConsumableItemType::Gold, 20);
    Tap("refillButton");
    EXPECT_EQ(GlobalSaveData::Health.Amount(), 0);
    EXPECT_TRUE(CanTap("rewardedRefillButton"));
    TapTo("closeButton", "MenuWindow");
    EXPECT_THAT(adverts, ElementsAre("finish_fail_to_home"));
}

TEST_F(LevelEnd, AWinShowsItsStarsAndLeadsOnOrHome) {
    Play();
    const int& wentHome = Count<GameSuccessHome>();
    const auto win = [this](int stars) {
        Send<AddAmountToGameplayData>(GameplayDataType::Star, stars);
        SendSignal("LevelFinished", "[true]");
        WaitFor("LevelSuccessOption1");
    };

    win(7);
    RunSeconds(0.5);
    // The stars light one after another: two after half a second, the third within the next 0.2
    // seconds. Seven collected stars light no more than three.
    EXPECT_EQ(LitStars(), 2);
    RunSeconds(0.2);
    EXPECT_EQ(LitStars(), 3);
    TapTo("nextLevelButton", "GameplayWindow");
    ExpectDropsWork();

    win(3);
    TapTo("nextLevelButton", "GameplayWindow");  // while the stars are still landing
    RunSeconds(1);
    win(0);
    RunSeconds(1);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(wentHome, 0);

    Tap("homeButton");
    EXPECT_EQ(wentHome, 1);
    EXPECT_THAT(adverts, ElementsAre("finish_win_to_next_level", "finish_win_to_next_level", "finish_win_to_home"));
    // Each of the three wins counts, the one that leads home too.
    EXPECT_EQ(GlobalSaveData::Level.Amount(), 4);
}

TEST_F(LevelEnd, TheSuccessPopupWithoutStarsReportsItsCloseButton) {
    Play();
    const int& wentHome = Count<GameSuccessHome>();
    std::vector<CustomButtonType> clicks;
    // Listening starts before the tap so that the click is not missed; the popup is then shown
    // directly, without winning a level.
    scope.Listen<ButtonClicked>([&](CustomButtonType type) { clicks.push_back(type); });
    Show("LevelSuccessOption2");
    Tap("closeButton");
    EXPECT_EQ(wentHome, 1);
    EXPECT_THAT(clicks, Contains(CustomButtonType::LevelSucceedButton));
}

}  // namespace
}  // namespace od
