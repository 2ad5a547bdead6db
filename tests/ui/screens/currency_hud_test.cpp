/*
 * Checks that the counters for gold, tickets and lives end on the saved amounts, however grants,
 * spends and changes of screen interleave. A grant is saved at once, but its animation waits until
 * the rewards are told to run, so the counter lags behind the save until the items land. Quiet
 * grants skip that wait, and hiding the panel or starting a level settles what is still open. The
 * tests therefore compare the counter with the save at chosen moments before, during and after a
 * flight. Further tests cover the clock for lives and the animators for rewards earned inside a
 * level.
 */
#include "app/app_manager.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/level_signals.hpp"
#include "engine/locale/localization.hpp"
#include "support/game_test.hpp"
#include "ui/framework/queues/reward_manager.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/screens/hud/currency_panel.hpp"
#include "ui/screens/hud/health_hud.hpp"
#include "ui/screens/rewards/in_game_reward_animator.hpp"

namespace od {
namespace {

using enum ConsumableItemType;
using testing::Contains;
using testing::ElementsAre;

const DiffInfo kBought{DiffReason::store, DiffReasonAction::buy};

/// The game in its menu, with 1000 gold and a life every ten minutes.
class CurrencyHud : public test::GameTest {
protected:
    void SetUp() override {
        Launch({.remote = R"({"StartingGold": 1000, "PlayerHealthCooldownInSeconds": 600})"});
        WaitFor("MenuWindow");
        RunSeconds(1);
    }

    static void Earn(ConsumableRewardData reward) { EarnAndConfirm({reward}, kBought); }
    // Shown at once, without a flight or a turn in the queue.
    static void EarnQuietly(ConsumableRewardData reward) {
        EarnAndConfirm(ConsumableRewardSignalMeta::Unanimated(reward), kBought);
    }
    static void EarnUnlimited(int minutes) { Earn({Health, minutes, CountType::Infinite}); }
    static void Spend(ConsumableItemType item, int amount) { Send<ConsumableConsumed>({{item, amount}}, kBought); }
    static UIFrame& Frame() { return UIFrameHelper::Instance()->GetUIFrame(); }

    // Starts the grants that are waiting and runs until none is playing and input is free again,
    // for ten seconds at most. The extra 0.6 seconds let the counter finish its count.
    void PlayRewards() {
        Send<InstantRunRewards>();
        EXPECT_TRUE(RunUntil([this] { return IsAtRest(); }, 10));
        RunSeconds(0.6);
    }
    // Both are needed: the queue may have stopped while the frame still holds back the player's
    // input.
    bool IsAtRest() {
        return Find<RewardManager>().State() != RewardManagerState::Running && !Frame().IsUserInputBlocked();
    }
    auto FlyingItems() {
        return std::ranges::count_if(Root().GetAllInChildren<CollectibleHudItemBase>(), &Component::IsRunning);
    }
    CollectibleHudBase& GoldHud() { return Find<MenuGoldCollectibleHud>(); }
    MenuHealthCollectibleHud& HealthHud() { return Find<MenuHealthCollectibleHud>(); }

    /// Which of the lives HUD's changing parts can be seen.
    std::vector<std::string> HealthParts() {
        std::vector<std::string> shown;
        for (const char* name : {"livesText", "infinitySign", "fullText", "timerText", "plus"}) {
            if (HealthHud().GetNode().Find(name)->IsActive()) shown.emplace_back(name);
        }
        return shown;
    }
    double ClockMinutes() {
        return HealthHud().GetNode().GetInChildren<TimerText>()->RemainingWaitTimeInSeconds() / 60;
    }
};

TEST_F(CurrencyHud, AGrantWaitsForItsTurnThenFliesInAndEndsOnTheExactAmount) {
    std::int64_t total = 1000;
    const std::tuple<int, int, const char*> grants[] = {
        {3, 3, "+3"}, {100, 8, "+100"}, {7, 7, "+7"}, {123'456'789, 8, "+123.46M"}};
    for (const auto& [amount, items, flying] : grants) {
        Earn({Gold, amount});
        RunFrames(5);
        // The gold is already in the save, but the counter must stay on the old total until the
        // flight.
        EXPECT_EQ(GoldHud().CurrentAmount(), total);
        EXPECT_TRUE(Frame().IsUserInputBlocked());

        Send<InstantRunRewards>();
        EXPECT_EQ(FlyingItems(), items);
        RunFrames();
        EXPECT_THAT(Texts(), Contains(flying));
        PlayRewards();
        // Checks the new total and carries it into the next round. The last one is 123,457,899,
        // shown as 123.46M.
        EXPECT_EQ(GoldHud().CurrentAmount(), total += amount);
        EXPECT_EQ(FlyingItems(), 0);
    }
    EXPECT_THAT(Texts(), Contains("123.46M"));
}

TEST_F(CurrencyHud, SpendsCountDownAndQuietGrantsJump) {
    Spend(Gold, 400);
    RunSeconds(0.2);
    // Caught on its way from 1000 to 600, which shows that the counter runs down rather than
    // jumps.
    EXPECT_THAT(GoldHud().CurrentAmount(), testing::AllOf(testing::Gt(600), testing::Lt(1000)));
    RunSeconds(0.4);
    EXPECT_EQ(GoldHud().CurrentAmount(), 600);

    EarnQuietly({SkipItTicket, 4});
    EXPECT_EQ(Find<MenuSkipItTicketCollectibleHud>().CurrentAmount(), 4);
    EXPECT_EQ(GoldHud().CurrentAmount(), 600);
    EXPECT_TRUE(IsAtRest());
}

TEST_F(CurrencyHud, HidingThePanelAtAnyMomentOfAFlightCountsEachCoinOnce) {
    // Hides the panel at 17 moments, from before the first frame to frame 160, so that coins are
    // caught waiting, flying and landed.
    for (int frames = 0; frames < 170; frames += 10) {
        Earn({Gold, 80});
        Send<InstantRunRewards>();
        RunFrames(frames);
        Frame().HidePanel(ScreenId::CurrencyPanel);
        // No frame runs after hiding, so the panel has to settle at once. A coin counted both by
        // its landing and by the settling would show up as too much.
        EXPECT_EQ(GoldHud().CurrentAmount(), GlobalSaveData::Gold.Amount()) << frames;
        EXPECT_EQ(FlyingItems(), 0);
        EXPECT_TRUE(IsAtRest());
        Frame().ShowPanel(ScreenId::CurrencyPanel);
    }
}

TEST_F(CurrencyHud, EndsOnTheSavedAmountWhateverComesBetweenAGrantAndItsLanding) {
    const std::vector<Action> interruptions{
        [] {
            EarnQuietly({Gold, 5});
        },
        [] { Spend(Gold, 10); },
        [] { Spend(Gold, GlobalSaveData::Gold.AmountAsInt() - 1); },
        [] {
            Earn({Gold, 30});
        },
    };
    // The eight rounds share one game, so an error left by one of them would carry over into the
    // next.
    for (const bool inFlight : {false, true}) {
        for (const Action& interrupt : interruptions) {
            Earn({Gold, 500});
            if (inFlight) Send<InstantRunRewards>();
            RunSeconds(0.3);
            interrupt();
            // Matters most for the spend that leaves one coin. With S shown and 500 waiting, the
            // save holds S + 500 and the spend is S + 499, so taking it from the shown amount
            // alone would give -499.
            EXPECT_GE(GoldHud().FinalAmount(), 0);
            PlayRewards();
            RunSeconds(3);
            EXPECT_EQ(GoldHud().CurrentAmount(), GlobalSaveData::Gold.Amount());
        }
    }
}

TEST_F(CurrencyHud, AConfirmationOfNothingHoldsNobodyUp) {
    // An empty confirmation has nothing to fly. If it took a turn in the queue, input would stay
    // blocked.
    Send<ConsumableEarnedGiven>({{Gold, 0}}, kBought);
    Send<ConsumableEarnedGiven>({{Health, 0, CountType::Infinite}}, kBought);
    Send<InstantRunRewards>();
    EXPECT_TRUE(IsAtRest());
}

TEST_F(CurrencyHud, ALevelShowsTheGrantsThatWereNeverPlayed) {
    Earn({Gold, 50});
    EarnUnlimited(60);
    // Entering the level settles both waiting grants without playing them.
    Send<StartGameplay>();
    EXPECT_EQ(GoldHud().CurrentAmount(), 1050);
    EXPECT_NEAR(ClockMinutes(), 60, 0.1);

    EarnUnlimited(30);
    PlayRewards();
    // 60 + 30. If the first grant were still in the queue, it would play now and be added a second
    // time.
    EXPECT_NEAR(ClockMinutes(), 90, 0.2);
}

TEST_F(CurrencyHud, LivesShowFullThenACountdownThenUnlimitedAndBack) {
    EXPECT_THAT(HealthParts(), ElementsAre("livesText", "fullText"));

    Spend(Health, 2);
    EXPECT_THAT(HealthParts(), ElementsAre("livesText", "timerText", "plus"));
    EXPECT_EQ(TextOf("livesText"), "3");
    EXPECT_NEAR(ClockMinutes(), 10, 0.05);
    // One second more than the cooldown of 600, so exactly one life comes back.
    MoveClock(601);
    RunSeconds(1.5);
    EXPECT_EQ(TextOf("livesText"), "4");

    EarnUnlimited(25 * 60 + 30);
    Send<InstantRunRewards>();
    RunFrames();
    EXPECT_THAT(Texts(), Contains("25h 30m"));
    PlayRewards();
    EXPECT_THAT(HealthParts(), ElementsAre("infinitySign", "timerText"));

    // Past the 25 and a half hours of unlimited lives. The missing life has long been refilled by
    // then, so the full display returns.
    MoveClock(26 * 3600);
    RunSeconds(2);
    EXPECT_THAT(HealthParts(), ElementsAre("livesText", "fullText"));
}

TEST_F(CurrencyHud, AGrantOfUnlimitedLivesFliesInSpacedAsClocksAreWithNothingAfterItsLastPart) {
    Use<Localization>().SetLanguage("ar");
    // A no-break space ties each number to its unit, and a plain one separates the parts. The
    // match is exact, so an hour without minutes may not end in a space or a zero part.
    const std::pair<int, const char*> grants[] = {
        {25 * 60 + 30, "25\u00a0س 30\u00a0د"}, {3 * 60, "3\u00a0س"}, {45, "45\u00a0د"}};
    for (const auto& [minutes, flying] : grants) {
        EarnUnlimited(minutes);
        Send<InstantRunRewards>();
        RunFrames();
        EXPECT_THAT(Texts(), Contains(flying));
        PlayRewards();
    }
}

TEST_F(CurrencyHud, AGrantOfUnlimitedLivesTooLongForHoursFliesInAsDays) {
    // 2,147,483,647 minutes are 1,491,308 days, too many for the form with hours.
    EarnUnlimited(std::numeric_limits<int>::max());
    Send<InstantRunRewards>();
    RunFrames();
    EXPECT_THAT(Texts(), Contains("1.49Md"));
}

TEST_F(CurrencyHud, TheClockShowsOnlyTheUnlimitedTimeThatHasLanded) {
    // Neither a quiet grant nor one played off screen may be held back from later ones.
    EarnQuietly({Health, 5, CountType::Infinite});
    Frame().HidePanel(ScreenId::CurrencyPanel);
    EarnUnlimited(10);
    PlayRewards();
    Frame().ShowPanel(ScreenId::CurrencyPanel);

    std::vector<int> minutes;
    // Reads the clock at each landing. It is rounded because a few seconds run off while the
    // rewards play.
    scope.Listen(HealthHud().OnAnimComplete, [&] { minutes.push_back(RoundToInt(ClockMinutes())); });
    EarnUnlimited(30);
    EarnUnlimited(30);
    PlayRewards();
    // The 5 quiet minutes and the 10 played out of sight already count, so the landings show 15 +
    // 30 and then 15 + 60. A clock that read the save directly would show 75 both times.
    EXPECT_THAT(minutes, ElementsAre(45, 75));
}

TEST(HealthHud, TheTimeToTheNextLifeWrapsIntoOneCooldown) {
    // The result stays within 1 to 600: an exact multiple gives a full cooldown rather than 0, and
    // -10 wraps to 590. 1,000,000,001 is 1,666,666 cooldowns and 401 seconds.
    for (const auto [remaining, expected] :
         {std::pair{0, 600}, {600, 600}, {59, 59}, {-10, 590}, {1'000'000'001, 401}}) {
        EXPECT_EQ(MenuHealthCollectibleHud::CalculateRemainingTime(remaining, 600), expected);
    }
}

TEST_F(CurrencyHud, ARewardEarnedInALevelLandsOnceHoweverItIsPlayed) {
    const auto& provider = *InGameRewardAnimatorProvider::Instance();
    // Keeps each animator alive until the test ends. The references that `grant` hands out stay
    // good as the vector grows, since only the pointers move.
    std::vector<std::unique_ptr<InGameRewardAnimator>> animators;
    int completed = 0;
    const auto grant = [&]() -> InGameRewardAnimator& {
        const ConsumableRewardData reward{Gold, 10};
        Send<ConsumableEarned>({reward}, kBought, {});
        auto& animator = *animators.emplace_back(provider.Generate(reward));
        scope.Listen(animator.OnComplete, [&completed] { ++completed; });
        return animator;
    };

    grant().Play({}, true);
    EXPECT_EQ(GoldHud().CurrentAmount(), 1010);

    grant().Play({400, -900}, false);
    RunSeconds(0.5);
    // This one finished long ago, so halting it may neither add its ten again nor complete it
    // twice, nor disturb the one in flight.
    animators.front()->Halt();
    EXPECT_EQ(GoldHud().CurrentAmount(), 1010);
    RunSeconds(1.1);
    EXPECT_EQ(GoldHud().CurrentAmount(), 1020);

    grant().Play({}, false);
    // Halting in flight lands the reward at once instead of losing it.
    animators.back()->Halt();
    EXPECT_EQ(GoldHud().CurrentAmount(), 1030);

    grant().Play({}, false);
    grant().Play({}, false);
    RunSeconds(2);
    EXPECT_EQ(GoldHud().CurrentAmount(), 1050);
    // One completion for each of the five, whether played at once, halted or run side by side.
    EXPECT_EQ(completed, 5);

    EXPECT_EQ(provider.Generate(ChestRewardData()), nullptr);
}

TEST_F(CurrencyHud, SeveralRewardsCompleteTogetherAndASecondProviderRemovesItself) {
    const Handle<InGameRewardAnimatorProvider> second = Root().AddChild("second").Add<InGameRewardAnimatorProvider>();
    RunFrames();
    // The handle turns empty once the second provider has removed its own component; the first
    // goes on serving `Instance()` below.
    EXPECT_FALSE(second);
    EXPECT_EQ(log.TakeErrors("Instance already exists."), 1);

    const std::array<ConsumableRewardData, 2> rewards{{{SkipItTicket, 2}, {Gold, 5}}};
    for (const auto& reward : rewards) Send<ConsumableEarned>({reward}, kBought, {});
    auto animator = InGameRewardAnimatorProvider::Instance()->Generate(rewards);
    ASSERT_EQ(animator->AnimationCount(), 2);
    // Destroys the animator from inside its own completion event, so `Play` must not touch its
    // members after raising it.
    scope.Listen(animator->OnComplete, [&animator] { animator.reset(); });
    animator->Play({}, true);
    // Played at once, both rewards have landed before `Play` returns, and the single event came
    // after the last of them.
    EXPECT_EQ(animator, nullptr);
    EXPECT_EQ(GoldHud().CurrentAmount(), 1005);
    EXPECT_EQ(Find<MenuSkipItTicketCollectibleHud>().CurrentAmount(), 2);
}

}  // namespace
}  // namespace od
