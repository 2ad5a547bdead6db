// Puts the theme kit and the widgets on three pages. Set ORCHARDROP_SHOTS to a folder to keep the pictures.

#include <functional>

#include "engine/core/missing_assets.hpp"
#include "engine/particles/particle_effect.hpp"
#include "support/engine_test.hpp"
#include "ui/framework/theme/backdrop.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/controls/accuracy_widgets.hpp"
#include "ui/framework/widgets/controls/finger_widgets.hpp"
#include "ui/framework/widgets/controls/star_rating_widget.hpp"
#include "ui/framework/widgets/countdowns/countdown_widgets.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/framework/widgets/feedback/animated_widgets.hpp"
#include "ui/framework/widgets/feedback/particle_widgets.hpp"
#include "ui/framework/widgets/feedback/tutorial_hands.hpp"
#include "ui/framework/widgets/images/image_effects.hpp"
#include "ui/framework/widgets/images/sliced_images.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"
#include "ui/framework/widgets/progress/step_widgets.hpp"
#include "ui/framework/widgets/rewards/currency_hud_widget.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"

namespace od::theme {
namespace {

// Every test in this fixture fills the one page and ends by calling Review, which lets the page
// run, takes the picture and makes the common checks. A check of a single widget comes after that
// call, when 0.9 seconds have gone by.
class GalleryTest : public test::EngineTest {
protected:
    // A size of {} leaves only a point to hang a widget on.
    Node& Slot(Vec2 at, Vec2 size) { return AddBox(page, "slot", {at, size}); }

    /// A hand takes its times when it is shown.
    template <class Hand, class... Arguments>
    void AddHand(Vec2 at, const std::function<void(Hand&)>& configure, Arguments&&... arguments) {
        Node& slot = Slot(at, {});
        // The slot is off while the hand is added and configured, because a value set after the
        // hand is shown would come too late. Switching it on last shows the hand with its
        // pauseTime or swipeDistance already in place.
        slot.SetActive(false);
        Hand& hand = slot.Add<Hand>(std::forward<Arguments>(arguments)...);
        // An empty function, passed as {}, leaves the hand at its defaults. Calling it without
        // this test would throw.
        if (configure) configure(hand);
        slot.SetActive(true);
    }

    void Review(const std::string& name) {
        // The values that the tests expect depend on this length: a countdown from 3.2 has about
        // 2.3 seconds left afterwards.
        RunSeconds(0.9);
        const char* folder = std::getenv("ORCHARDROP_SHOTS");
        // Without the variable the picture goes to the fixture's data folder. It is taken before
        // the checks, so a page that fails them still has its picture.
        Shot((folder ? folder : dataDir.Path()) / (name + ".png"));
        // These expectations do not end the test, so one run can name several texts that overflow.
        for (const Text* text : page.GetAllInChildren<Text>()) EXPECT_TRUE(text->Fits()) << text->GetText();
        EXPECT_THAT(MissingAssets::All(), testing::IsEmpty());
    }

    // Members are initialised in the order of their declaration, so page has to stand above
    // backdrop, which is built on it.
    Node& page = root.AddChild("page").Add<Canvas>(0).GetNode();
    Backdrop& backdrop = AddBackdrop(page);
};

TEST_F(GalleryTest, TheThemeKitDrawsAndItsTextsFit) {
    AddCounter(page, "gold", "items/gold", {{-330, 860}, {280, 84}}).label.SetText("12,450");
    AddBadge(AddRoundButton(page, "round", {{440, 860}, kRoundButton}, ButtonColor::Blue, "icons/settings").GetNode(),
             "n")
        .SetText("3");
    const auto [panel, title] = AddPopupFrame(page, {.size = {920, 1420}});
    title.SetText("Daily Gift");
    AddCloseButton(panel);
    AddHero(panel, "hero", "items/gift", {{0, 380}, {320, 320}});
    AddText(panel, "body", kBodyText, {{0, 120}, {760, 120}})
        .SetText("A fresh basket waits for you every morning in the orchard.");
    AddProgressBar(panel, "bar", {{-110, -10}, {540, 64}}).ShowCount(3, 10);
    AddToggle(panel, "toggle", {290, -10}).SetIsOn(true, true);
    AddButton(panel, "buy", {{-200, -160}, kSmallButton}, {.color = ButtonColor::Gold, .icon = "items/gold"})
        .SetText("250");
    // The template argument picks the class of the button, while place and style are passed as for
    // the plain ones.
    AddButton<CustomRewardedButton>(panel, "ad", {{200, -160}, kSmallButton},
                                    {.color = ButtonColor::Blue, .icon = "icons/video"})
        .SetText("Free");
    AddButton(panel, "quit", {{-200, -310}, kSmallButton}, {.color = ButtonColor::Red}).SetText("Give up");
    // Kept by reference because two more calls follow. Switched off, it puts the disabled look
    // into the same picture as the active buttons.
    auto& disabled = AddButton(panel, "later", {{200, -310}, kSmallButton}, {});
    disabled.SetText("Tomorrow");
    disabled.SetInteractable(false);
    AddButton(panel, "go", {{0, -480}, kMainButton}, {}).SetText("Collect");
    AddTextButton(panel, "no", {{0, -605}, {400, 70}}, "").SetText("No thanks");
    Review("theme");
}

TEST_F(GalleryTest, TheWidgetsDrawAndTheirTextsFit) {
    backdrop.SetDusk(true);
    AddSurface(page, "panel", "theme/panel", {{}, {1040, 1860}});
    Text& bent = AddText(page, "bent", Outlined(84, kGold), {{0, 740}, {700, 120}}).SetText("Widget gallery");
    // The curve climbs from 0 at one end to 1 in the middle and falls back to 0, which bends the
    // title into an arch.
    bent.GetNode().Add<CurvedText>(Curve{{{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}}}, 70.0f);
    // Stages are counted from 0, so 2 makes the third of the four active.
    Slot({0, 620}, {}).Add<StageProgressWidget>().Initialize(std::vector<Sprite>(4, "items/gift"), 2);
    Slot({-240, 470}, {400, 120}).Add<StarProgressWidget>().Play(2);
    // The toggle is set directly, without a touch. The result of Find is used unchecked, so the
    // widget must have its child star3 as soon as it is added.
    Slot({220, 470}, {450, 100}).Add<StarRatingWidget>().GetNode().Find("star3")->Get<Toggle>()->SetIsOn(true);
    auto& rewardBar = Slot({0, 320}, {700, 70}).Add<RewardProgressBar>();
    rewardBar.SetCollectedItemSprite("items/star");
    rewardBar.SetReward("items/gift", 2);
    // Text and fill are set by separate calls, so 6 of 10 and the 0.6 below have to be kept in
    // step by hand.
    rewardBar.SetProgressText(6, 10);
    rewardBar.SetPercent(0.6f);
    Slot({0, 150}, {700, 50}).Add<AccuracyMechanicWidget>();

    // Shares its centre with the reward that follows. At 320 against 180 it reaches 70 beyond the
    // reward on each side.
    Slot({-320, -40}, {320, 320}).Add<JapaneseSunPop>(SunPopSettings{.color = kGold});
    // With an infinite count the 90 is a time in minutes, which the item shows as 1h30m.
    Slot({-320, -40}, {180, 180})
        .Add<RewardItemWidget>()
        .SetData(ConsumableRewardData(ConsumableItemType::Health, 90, CountType::Infinite));
    Node& unlock = Slot({0, -40}, {240, 240});
    Image& colour = AddPicture(unlock, "fill", "pieces/fruit/10_watermelon", {{}, unlock.Size()});
    unlock.Add<UnlockProgressWidget>(colour, &AddText(unlock, "text", Outlined(50), {{}, {200, 70}})).SetFill(0.45f);
    Image& pie = AddPicture(page, "pie", "theme/round_green", {{320, -40}, {180, 180}});
    // The countdown empties this disc. Of its 3 seconds 2.1 are left after Review, so about 0.7 of
    // the disc is in the picture.
    pie.SetFillMethod(FillMethod::Clockwise);
    pie.GetNode()
        .Add<CountdownClockWidget>(pie, AddText(pie.GetNode(), "text", kButtonText, {{}, {150, 90}}))
        .StartCountdown(3);

    Slot({-260, -280}, {280, 64}).Add<TimerWidget>().SetWaitUntil(clock->Now().AddHours(2));
    Slot({200, -280}, {420, 130}).Add<MirroredSlicedImage>("theme/card_blue");
    Slot({-280, -560}, {300, 300}).Add<VirtualJoystickWidget>();
    AddHand<TutorialHoldWidget>({0, -520}, [](TutorialHoldWidget& hand) { hand.pauseTime = 0; });
    Slot({300, -620}, {}).Add<EmojiFeedbackWidget>(EmojiFeedbackWidget::Feedback::Positive);
    Node& delayed = Slot({0, -760}, {});
    // The reference is kept so that the burst can be asked for its state after Review.
    const ParticleSystem& sparkles = AddCanvasEffect(delayed, "sparkle_burst");
    delayed.Add<UIParticleEffect>(true, 0.7f);
    Review("widgets");
    // Review has run for 0.9 seconds by now, longer than the 0.7 given to the effect, and the
    // burst must not be over yet.
    EXPECT_TRUE(sparkles.IsAlive());
}

TEST_F(GalleryTest, TheCountdownsHandsAndFlyingCoinsDraw) {
    AddSurface(page, "panel", "theme/panel", {{}, {1040, 1860}});
    AddText(page, "title", Outlined(84, kGold), {{0, 790}, {800, 110}}).SetText("Timers and hands");
    const auto label = [this](Vec2 at, const char* text) {
        AddText(page, "label", kBodyText, {at, {300, 60}}).SetText(text);
    };

    Text& seconds = AddText(page, "seconds", kTitleText, {{-300, 560}, {260, 110}});
    seconds.GetNode()
        .Add<CountdownTextWidget>(
            seconds, CountdownSettings{.timerFormat = TimerFormat::MinuteTwoDigitSecondTwoDigit, .useWarning = true})
        .StartCountdown(3.2f);
    label({-300, 450}, "Hurry up");
    Image& dial = AddPicture(page, "dial", "theme/round_gold", {{0, 560}, {200, 200}});
    dial.SetFillMethod(FillMethod::Clockwise);
    // 5 hours 20 minutes of 8 hours are left, so the dial stands at about two thirds.
    dial.GetNode()
        .Add<CountdownRealClockWidget>(dial, AddText(dial.GetNode(), "text", Outlined(50), {{}, {150, 70}}))
        .StartCountdown(clock->Now().AddHours(5).AddMinutes(20), std::chrono::hours(8));
    label({0, 410}, "Until dawn");
    Node& medals = Slot({300, 560}, {});
    // The sprites are listed from the number one upwards and shown from the back, so the bronze
    // medal comes first.
    medals
        .Add<CountdownImageWidget>(
            CountdownImageSettings{.numberSprites = {"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"},
                                   .finalSprite = "icons/play"})
        .StartCountdown(true);
    label({300, 410}, "Ready, go");

    // The counter's icon and label are handed to the coin widget below, which flies its copies to
    // the one and writes the amount into the other.
    const IconLabel counter = AddCounter(page, "gold", "items/gold", {{-150, 250}, {320, 90}});
    Node& fly = Slot({-150, 250}, {});
    // Copies as large as the icon that they fly to.
    const float iconScale = counter.icon.GetNode().Size().y / counter.icon.GetSprite().Size().y;
    auto& coins =
        fly.Add<CurrencyHudWidget>(counter.icon, counter.label, CurrencyHudSettings{.particleScale = iconScale});
    // This amount is there at once. Only the 300 added further down arrive by flight.
    coins.SetCurrencyAmount(1200);
    Image& star = AddPicture(page, "star", "items/star", {{300, 250}, {150, 150}});
    star.GetNode().Add<UIOutline>().SetEffectDistance({8, -8});
    RunFrames();  // places the nodes, so that the coins know where they start
    coins.AddCurrencyWithAnimation(300, star.GetNode().Position(), 1, 8);

    // The hands stand in two rows of two, and each label goes 220 below its hand: the first hand
    // is at y -120, its label at -340.
    const Vec2 hands[] = {{-270, -120}, {270, -120}, {-270, -560}, {270, -560}};
    // The last argument is forwarded to the constructor of the hand, and the {} before it means
    // that nothing is configured.
    AddHand<TutorialDragDropWidget>(hands[0], {}, Vec2{150, 150});
    label(hands[0] + Vec2{0, -220}, "Drag and drop");
    AddHand<TutorialEightWidget>(hands[1], {});
    label(hands[1] + Vec2{0, -220}, "Figure eight");
    AddHand<TutorialSwipeWidget>(hands[2], [](TutorialSwipeWidget& hand) { hand.swipeDistance = 250; });
    label(hands[2] + Vec2{0, -220}, "Swipe");
    AddHand<TutorialTapWidget>(hands[3], [](TutorialTapWidget& hand) { hand.pauseTime = 0.5f; });
    label(hands[3] + Vec2{0, -220}, "Tap");
    Review("timers");
    // About 2.3 seconds are left of the 3.2, which reads 00:03 when rounded up and 00:02 when cut
    // off. Both are accepted here.
    EXPECT_TRUE(seconds.GetText() == "00:03" || seconds.GetText() == "00:02") << seconds.GetText();
}

}  // namespace
}  // namespace od::theme
