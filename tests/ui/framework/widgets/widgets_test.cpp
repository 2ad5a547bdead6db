/*
 * Drives the widgets through simulated time and touches and checks what they show and which events
 * they raise. The fixture supplies a page with a box, a label and a fill image, and each widget
 * test adds its widget to one of these. Events feed the shared counter through Count, and touches
 * go through the real input path, so they cost frames that count towards the timing. Expected
 * moments assume 60 frames a second. The currency format tests need no page and call the formatter
 * directly.
 */
#include <cmath>
#include <limits>
#include <map>

#include "app/signals/item_signals.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"
#include "support/engine_test.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/controls/accuracy_widgets.hpp"
#include "ui/framework/widgets/controls/finger_widgets.hpp"
#include "ui/framework/widgets/controls/generic_controls.hpp"
#include "ui/framework/widgets/controls/star_rating_widget.hpp"
#include "ui/framework/widgets/countdowns/countdown_widgets.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/framework/widgets/feedback/animated_widgets.hpp"
#include "ui/framework/widgets/feedback/tutorial_hands.hpp"
#include "ui/framework/widgets/object_pool.hpp"
#include "ui/framework/widgets/progress/progress_adder.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"
#include "ui/framework/widgets/progress/step_widgets.hpp"
#include "ui/framework/widgets/rewards/currency_hud_widget.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"

namespace od {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class WidgetsTest : public test::EngineTest {
protected:
    // The events passed here share one counter, so a test that counts several phases has to allow
    // for the sum or reset it.
    void Count(Event<>& event) {
        scope.Listen(event, [this] { ++raised; });
    }
    // Points are given in world coordinates and converted for the input. The frame that follows
    // lets the widgets handle this phase before the next one is pushed.
    void Touch(PointerPhase phase, Vec2 point) {
        Use<Input>().Push(PointerInput{phase, Canvas::WorldToViewport(point)});
        RunFrames();
    }
    // A tap takes two frames, one for each phase. The name must exist under page, since the result
    // of Find is used unchecked.
    void Tap(const char* name) {
        Touch(PointerPhase::Down, page.Find(name)->Position());
        Touch(PointerPhase::Up, page.Find(name)->Position());
    }

    Node& page = root.AddChild("page").Add<Canvas>(0).GetNode();
    Node& node = theme::AddBox(page, "widget", {{}, {600, 120}});
    Text& label = theme::AddText(page, "label", theme::kBodyText, {{0, 500}, {600, 120}});
    Image& fill = theme::AddFilledBar(page, "bar", {{0, -500}, {600, 64}});
    int raised = 0;
};

TEST_F(WidgetsTest, ATimedFillWalksToItsTargetAndReportsOnce) {
    auto& bar = node.Add<GenericProgressBar>(fill, &label);
    bar.timedFillSpeed = 1;
    Count(bar.OnTimedFillFinished);
    // The percentage is cut off, not rounded, so a bar that is not full never reads 100%.
    bar.SetFill(0.999f, true);
    EXPECT_EQ(label.GetText(), "99%");
    // At speed 1 the way from 0.999 to 0.5 takes just under 30 frames: 29 are too few, ten more
    // are enough.
    bar.SetFill(0.5f);
    RunFrames(29);
    EXPECT_EQ(raised, 0);
    RunFrames(10);
    EXPECT_EQ(raised, 1);
    // The text passed here does not reach the label, which goes on showing the percentage.
    bar.SetFill(0.5f, true, "half");
    EXPECT_EQ(label.GetText(), "50%");
}

TEST_F(WidgetsTest, ALevelUpFillsEmptiesAndRefillsEvenFromAFullBar) {
    auto& bar = node.Add<GenericProgressBar>(fill);
    bar.timedFillSpeed = 1;
    auto& widget = node.Add<GameProgressBarWidget>(bar, label);
    widget.Setup(1, 0.5f);
    EXPECT_TRUE(widget.UpdateBar(2, 0.1f));
    // False, because the first level-up is still running, but level 3 is still the one shown in
    // the end.
    EXPECT_FALSE(widget.UpdateBar(3, 1));
    // Filling from 0.5 to the top takes half a second, and the label keeps the old level until
    // then.
    RunSeconds(0.4);
    EXPECT_EQ(label.GetText(), "Level 1");
    RunSeconds(2);
    EXPECT_EQ(label.GetText(), "Level 3");

    // The bar is full at this point, so there is nothing left to fill, and the change of level
    // must still empty and refill it.
    EXPECT_TRUE(widget.UpdateBar(4, 0.25f));
    RunSeconds(1);
    EXPECT_EQ(label.GetText(), "Level 4");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);
}

TEST_F(WidgetsTest, StagesArePassedOneAtATimeAndTheLastStaysActive) {
    auto& stages = node.Add<StageProgressWidget>();
    // Five stages 200 apart are centred on 0, from -400 to 400. Index 3 lies at 200, and its bar
    // halfway to the next stage at 300.
    stages.Initialize(5, 3);
    EXPECT_EQ(stages.ActiveItemKnob()->GetNode().LocalPosition().x, 200);
    EXPECT_EQ(stages.ActiveItemFillBar()->GetNode().LocalPosition().x, 300);

    // The callback starts the next pass itself, so the widget has to be free again before it calls
    // back. The call below comes while the first pass runs and is refused with an error.
    stages.PlayStagePassAnimation([&] { stages.PlayStagePassAnimation([this] { ++raised; }); });
    stages.PlayStagePassAnimation();
    EXPECT_EQ(log.TakeErrors("working already"), 1);
    RunSeconds(1.2);
    EXPECT_EQ(raised, 1);
    // The first pass leads from 3 to 4. The second finds no further stage, so 4 stays active and
    // is checked.
    EXPECT_EQ(stages.ActiveItemIndex(), 4);
    EXPECT_TRUE(stages.ActiveItemKnob()->IsChecked());
}

TEST_F(WidgetsTest, StarsDropInAndThenFill) {
    auto& stars = node.Add<StarProgressWidget>();
    Count(stars.OnPlayFinished);
    stars.Play(5);
    // The whole show takes 0.6 + 2.25 seconds. Stopping 0.1 short proves that the event does not
    // come early.
    RunSeconds(0.6 + 2.25 - 0.1);
    EXPECT_EQ(raised, 0);
    RunSeconds(0.1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(node.Child(2).Child(0).Get<Image>()->FillAmount(), 1);
}

TEST_F(WidgetsTest, ATimerShowsTheLargestUnitsAndCompletesOnce) {
    EXPECT_EQ(TimerText::GetTimeText(29h), "1d 5h");
    EXPECT_EQ(TimerText::GetTimeText(2h + 3min + 4s), "02:03:04");
    auto& timer = label.GetNode().Add<TimerText>();
    Count(timer.OnComplete);
    timer.SetWaitUntil(clock->Now() + 3s);
    // No frame has run yet, so the text must be set by SetWaitUntil itself.
    EXPECT_EQ(label.GetText(), "00:03");
    // Runs well past the end, to show that completion is not reported again.
    RunSeconds(6);
    EXPECT_EQ(label.GetText(), "Finished");
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, ASecondsCountdownRoundsUpAndPulsesAtTheHalfSeconds) {
    EXPECT_EQ(FormatSeconds(66, TimerFormat::SecondThreeDigit), "066");
    EXPECT_EQ(FormatSeconds(66, TimerFormat::MinuteMinDigitSecondTwoDigit), "1:06");
    auto& countdown = node.Add<CountdownClockWidget>(fill, label, CountdownSettings{.useWarning = true});
    Count(countdown.OnCountdownFinished);
    countdown.StartCountdown(5);
    // 2.5 seconds are left: rounded up that is 3, the fill is at half, and the red of the warning
    // is at its peak.
    RunSeconds(2.5);
    EXPECT_EQ(label.GetText(), "3");
    EXPECT_NEAR(label.GetColor().r, 1, 1e-3);
    EXPECT_NEAR(fill.FillAmount(), 0.5, 1e-3);
    RunSeconds(4);
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, TheRealClockFollowsTheDeviceAndDropsWholeDays) {
    auto& countdown = node.Add<CountdownRealClockWidget>(fill, label);
    Count(countdown.OnCountdownFinished);
    // Of 26 hours the full day is dropped, which leaves 02:00. The extra 30 seconds keep the first
    // frame from turning that into 01:59.
    countdown.StartCountdown(clock->Now() + 26h + 30s, 52h);
    RunFrames();
    EXPECT_EQ(label.GetText(), "02:00");
    // Jumps past the end in one step. The second frame would reveal a repeated event.
    clock->Advance(27h);
    RunFrames(2);
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, AnImageCountdownReportsBeforeOrAfterItsFinalSprite) {
    auto& countdown = node.Add<CountdownImageWidget>(
        CountdownImageSettings{.numberSprites = {"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"},
                               .finalSprite = "icons/play"});
    Count(countdown.OnCountdownFinished);
    for (const bool wait : {false, true}) {
        raised = 0;
        // The second round starts on a node that the first has switched off, so StartCountdown
        // must also switch it on again.
        countdown.StartCountdown(wait);
        EXPECT_EQ(node.Get<Image>()->GetSprite().Id(), "icons/medal_bronze");
        // Three sprites of 0.75 seconds are over and the final one begins. Without waiting the
        // event comes now, otherwise after another 0.75 seconds.
        RunSeconds(2.25);
        EXPECT_EQ(raised, wait ? 0 : 1);
        RunSeconds(0.75);
        EXPECT_EQ(raised, 1);
        EXPECT_FALSE(node.IsActive());
    }
}

TEST_F(WidgetsTest, TheTypewriterCountsCharactersNotBytes) {
    // The first letter takes two bytes in UTF-8. Counting bytes would show one letter after the
    // second step instead of two.
    Count(
        label.SetText("çay").GetNode().Add<AnimatedTextWidget>(TypewriterSettings{.loop = false}).OnAnimationFinished);
    RunSeconds(0.2);
    EXPECT_EQ(label.GetText(), "ça");
    RunSeconds(0.2);
    EXPECT_EQ(label.GetText(), "çay");
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, TheSliderHandReachesBothEndsRoundAfterRound) {
    auto& hand = node.Add<TutorialSliderWidget>();
    // Skips the opening, so that the reach is measured in later rounds.
    RunSeconds(3.5);
    // Starts as a point at the origin, which lies on the hand's path and so does not falsify the
    // reach.
    Rect reach;
    for (int frame = 0; frame < 210; ++frame) {
        RunFrames();
        reach = reach.Union({hand.Hand().LocalPosition(), {}});
    }
    EXPECT_LT(Distance(reach.min, {-200, 0}) + Distance(reach.Max(), {200, 0}), 0.5);
    node.SetActive(false);
    // Switching the node off must end the tweens of the endless movement, or they would outlive
    // the hand.
    EXPECT_EQ(Activity::LiveCount(Activity::Kind::Tween), 0u);
}

TEST_F(WidgetsTest, TappingTheLastLitStarClearsTheRatingAndResetForgetsIt) {
    auto& rating = node.Add<StarRatingWidget>();
    std::vector<int> ratings;
    scope.Listen(rating.OnRatingChanged, [&](int stars) { ratings.push_back(stars); });
    // The second tap on star3 hits the last lit star and gives -1. From 5, star2 is lit but not
    // the last, so the rating falls to 2.
    for (const char* star : {"star3", "star3", "star5", "star2"}) Tap(star);
    EXPECT_FALSE(node.Find("star3")->Get<Toggle>()->IsOn());
    // Reset reports nothing. The next tap on star2 gives 2 and not -1, which shows that the old
    // rating is gone.
    rating.Reset();
    Tap("star2");
    EXPECT_THAT(ratings, ElementsAre(3, -1, 5, 2, 2));
}

TEST_F(WidgetsTest, NoThanksTakesTapsOnlyOnceItHasFadedIn) {
    Count(node.Add<GenericButton>().OnClick);
    node.Add<NoThanksButton>();
    // The first tap comes just before two seconds and is ignored, the second just after and
    // counts.
    RunSeconds(1.9);
    Tap("widget");
    RunSeconds(0.1);
    Tap("widget");
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, TheJoystickStopsAtItsRadiusAndAStoppedGestureSaysNoMore) {
    auto& stick = node.Add<VirtualJoystickWidget>();
    Touch(PointerPhase::Down, {});
    // The touch goes beyond the radius, yet the value stays at length 1.
    Touch(PointerPhase::Move, {210, 0});
    EXPECT_EQ(stick.Value(), Vec2(1, 0));
    Touch(PointerPhase::Up, {210, 0});
    EXPECT_EQ(stick.Value(), Vec2());

    auto& finger = theme::AddSheet(page, "finger").Add<FingerMovementNotifier>();
    // Stopping inside the drag event also silences the release of that gesture. The tap that
    // follows does not move, so its release is the one that counts.
    scope.Listen(finger.OnDragEvent, [&] { finger.StopMovement(); });
    scope.Listen(finger.OnPointerUpEvent, [this] { ++raised; });
    Touch(PointerPhase::Down, {});
    Touch(PointerPhase::Up, {5, 0});
    Tap("finger");
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, AccuracyFallsOffFromTheBandsSolidCore) {
    auto& widget =
        node.Add<AccuracyMechanicWidget>(AccuracySettings{.correctAreaWidth = 0.4f, .correctAreaSolidifyFactor = 0.5f});
    std::vector<float> scores;
    scope.Listen(widget.OnUserClicked, [&](float accuracy) { scores.push_back(accuracy); });
    // A tap and the pause make 8 frames. The band reaches 12/60 from the middle and its core 6/60,
    // so 9/60 lies halfway down the slope and scores 0.5, while 17/60 is outside.
    for (int tap = 0; tap < 3; ++tap) {  // the pin is 1/60, 9/60 and 17/60 from the middle
        Tap("widget");
        RunFrames(6);
    }
    EXPECT_THAT(scores, ElementsAre(1, testing::FloatNear(0.5f, 1e-3f), 0));

    // The first part names its ends in falling order and must still contain -10, which is what 350
    // degrees comes to. 190 comes to -170, lies in no part and gives 1.
    const auto& dial = node.Add<MultiplierAccuracyWidget>(node, Curve(), 1.0f,
                                                          std::vector<MultiplierPart>{{{-5, -20}, 3}, {{170, 180}, 2}});
    // A half turn either way is +180, never -180.
    for (const auto& [degrees, multiplier] :
         {std::pair{350.0f, 3.0f}, {-180.0f, 2.0f}, {540.0f, 2.0f}, {190.0f, 1.0f}}) {
        node.SetLocalRotation(degrees);
        EXPECT_EQ(dial.GetMultiplier(), multiplier) << degrees;
    }
}

TEST(CurrencyFormatTest, GroupsOrAbbreviates) {
    EXPECT_EQ(FormatCurrency(1'234'567, DisplayOption::Comma), "1,234,567");
    EXPECT_EQ(FormatCurrency(-234'567, DisplayOption::Dot), "-234.567");
    // The unit is chosen before rounding, so 999,999 gives 1000K and not 1M. 1005 checks that an
    // exact half goes up. The smallest value has no positive counterpart in 64 bits, so a plain
    // change of sign would overflow.
    for (const auto& [amount, text] : {std::pair<std::int64_t, const char*>{999, "999"},
                                       {1500, "1.5K"},
                                       {1005, "1.01K"},
                                       {999'999, "1000K"},
                                       {1'234'567, "1.23M"},
                                       {2'000'500'000, "2.001B"},
                                       {123'456, "123.46K"},
                                       {999'995'000, "1000M"},
                                       {999'990'000, "999.99M"},
                                       // From ten billion on, four digits count, so that no amount outgrows its place.
                                       {12'345'678'901, "12.35B"},
                                       {214'748'364'700, "214.7B"},
                                       {1'500'000'000'000, "1.5T"},
                                       {std::numeric_limits<std::int64_t>::max(), "9223Q"},
                                       {std::numeric_limits<std::int64_t>::min(), "-9223Q"}}) {
        EXPECT_EQ(FormatCurrency(amount, DisplayOption::Abbreviation), text);
    }
}

TEST(CurrencyFormatTest, AnAbbreviationIsShortAndNearTheAmountAtEverySize) {
    const std::map<char, double> units{{'K', 1e3}, {'M', 1e6}, {'B', 1e9}, {'T', 1e12}, {'Q', 1e15}};
    std::uint64_t seed = 7;
    for (int draw = 0; draw < 20'000; ++draw) {
        // Unsigned arithmetic wraps by definition, and the fixed seed gives the same amounts on
        // each run.
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        // Spread over every number of digits, and the edges of each.
        const int digits = draw % 18 + 1;
        // The shift clears the top bit, so the cast cannot give a negative number. Up to 18 digits
        // fit into 64 bits.
        std::int64_t amount = static_cast<std::int64_t>(seed >> 1) % static_cast<std::int64_t>(std::pow(10.0, digits));
        // Takes amounts just below a power of ten, where rounding adds a digit: draw 7 has 8
        // digits and gives 99,999,998.
        if (draw % 7 == 0) amount = static_cast<std::int64_t>(std::pow(10.0, digits)) - 1 - draw % 3;
        const std::string text = FormatCurrency(amount, DisplayOption::Abbreviation);
        ASSERT_LE(text.size(), 7u) << amount;
        const auto unit = units.find(text.back());
        // A last character that is a digit means that there is no unit, so the factor is 1. stod
        // stops at the letter.
        const double shown = std::stod(text) * (unit == units.end() ? 1 : unit->second);
        // Allows half a percent plus a half: 1005 is shown as 1010, 5 off where about 5.5 is
        // allowed.
        EXPECT_NEAR(shown, static_cast<double>(amount), static_cast<double>(amount) * 0.005 + 0.5) << text;
    }
}

TEST_F(WidgetsTest, FlyingCurrencyArrivesWholeEvenWhenTheCounterIsHidden) {
    auto& hud = node.Add<CurrencyHudWidget>(theme::AddPicture(node, "icon", "items/gold", {{}, {90, 90}}), label);
    Count(hud.OnCurrencyAddAnimationFinished);
    hud.AddCurrencyWithAnimation(7, {300, -600}, 1, 3);
    RunSeconds(0.3);
    EXPECT_EQ(hud.CurrencyAmount(), 0);
    // Hiding the widget in mid-flight must book the full 7 at once. The label hangs on page, not
    // on this node.
    node.SetActive(false);
    EXPECT_EQ(label.GetText(), "7");

    node.SetActive(true);
    hud.AddCurrencyWithAnimation(103, {300, -600});
    RunSeconds(6);
    EXPECT_EQ(label.GetText(), "110");
    // One event for both additions together.
    EXPECT_EQ(raised, 1);
}

TEST_F(WidgetsTest, RewardItemsShowTimeForUnlimitedAndNothingForOneChest) {
    RewardItemPool pool(node, {200, 200});
    RewardItemWidget& item = pool.Get();
    item.SetData(ConsumableRewardData(ConsumableItemType::Health, 90, CountType::Infinite));
    EXPECT_EQ(item.AmountText().GetText(), "1h30m");
    item.SetData(ChestRewardData());
    EXPECT_FALSE(item.AmountText().GetNode().IsActive());

    // The second release must not store the item twice, or the two calls to Get below would lend
    // the same item to two users.
    pool.Release(item);
    pool.Release(item);
    EXPECT_EQ(&pool.Get(), &item);
    EXPECT_NE(&pool.Get(), &item);
}

TEST_F(WidgetsTest, APooledListComesBackEmptyAndIsNeverLentTwice) {
    std::vector<int>& list = ListPool<int>::Get();
    list.push_back(1);
    ListPool<int>::Release(list);
    ListPool<int>::Release(list);
    EXPECT_EQ(log.TakeErrors("already released"), 1);
    EXPECT_TRUE(ListPool<int>::Get().empty());
    // Only the address of the released list is compared here. The call before has taken one list
    // out, and this one must not get the same again.
    EXPECT_NE(&ListPool<int>::Get(), &list);
}

TEST_F(WidgetsTest, TheProgressFormSendsOnlyPositiveWholeAmounts) {
    node.Add<ProgressAdder>(ProgressItemType::Star, DiffInfo{});
    // Adds up amounts instead of counting signals, so a -3 that slipped through would leave 9.
    scope.Listen<ProgressEarned>([this](const ProgressSignalMeta& meta, const DiffInfo&) { raised += meta.amount; });
    for (const char* text : {"12", "-3", "many"}) {
        node.GetInChildren<InputField>()->SetText(text);
        Tap("addButton");
    }
    EXPECT_EQ(raised, 12);
    EXPECT_TRUE(node.Find("faultyInput")->IsActive());
}

}  // namespace
}  // namespace od
