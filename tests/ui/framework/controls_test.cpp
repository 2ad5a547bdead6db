/*
 * Tests buttons, toggles, screen transitions, fades and a flying item on one node, in an engine
 * fixture and not the whole game. Each test starts something, steps time by frames or seconds, and
 * checks scale, position or sprite at chosen moments. Much of it is about interruption: what is
 * left on the node, and whether the completion callback still runs, when an animation is stopped
 * or its control is disabled halfway.
 */
#include "app/signals/ui_signals.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/core/data.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "support/engine_test.hpp"
#include "ui/framework/animations/floating_button_animations.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/controls/custom_toggles.hpp"
#include "ui/framework/screens/ui_frame.hpp"
#include "ui/framework/transitions/legacy_animation_screen_transition.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {
namespace {

class Controls : public test::EngineTest {
protected:
    Node& node = root.AddChild("control").SetSize({800, 200});
};

TEST_F(Controls, AButtonSinksClicksAndNeverStaysSunk) {
    auto& image = node.Add<Image>("theme/button_green");
    auto& button = node.Add<CustomButton>(CustomButtonType::Share);
    button.SetDisabledSprite("theme/button_grey");
    std::vector<CustomButtonType> clicks;
    scope.Listen<ButtonClicked>([&](CustomButtonType type) { clicks.push_back(type); });

    button.OnPointerDown({});
    RunSeconds(0.3);
    EXPECT_LT(node.LocalScale().x, 1);
    // Disabled while held down, the button must be back at full scale with no frame run in
    // between. The click that follows is ignored, so the list at the end holds only the later one.
    button.SetInteractable(false);
    button.OnPointerClick({});
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_EQ(image.GetSprite(), Sprite("theme/button_grey"));

    button.SetInteractable(true);
    button.OnPointerDown({});
    button.OnPointerClick({});
    EXPECT_EQ(image.GetSprite(), Sprite("theme/button_green"));
    EXPECT_THAT(clicks, testing::ElementsAre(CustomButtonType::Share));
}

TEST_F(Controls, AnIdleButtonBreathesButNotWhileHeld) {
    auto& button = node.Add<CustomButton>();
    button.SetAnimations(ButtonAnimations::PressAndBreathe(), 1);
    // Gives the scale up to 4 seconds to pass 1.04, and tells whether it did.
    const auto breathes = [&] { return RunUntil([&] { return node.LocalScale().x > 1.04f; }, 4); };
    ASSERT_TRUE(breathes());
    button.OnPointerDown({});
    // Lets the press settle first, so that the check below watches a button that is simply held.
    RunSeconds(0.2);
    EXPECT_FALSE(breathes());
    button.OnPointerUp({});
    EXPECT_TRUE(breathes());
}

TEST_F(Controls, AToggleSetInstantlyTellsNobody) {
    Node& knob = node.AddChild("knob");
    // Off places the knob at -40 and on at 40.
    auto& toggle = node.Add<CustomToggleWithCircle>(nullptr, knob, -40.0f, 40.0f);
    int changes = 0;
    scope.Listen(toggle.OnValueChanged(), [&] { ++changes; });
    // The second argument makes the change instant: the knob jumps and no listener is called.
    toggle.SetIsOn(true, true);
    EXPECT_EQ(knob.AnchoredPosition().x, 40);
    EXPECT_EQ(changes, 0);
    toggle.SetIsOn(false);
    // An ordinary change starts from the old place and needs frames to move, which is why the knob
    // has not left 40 yet.
    EXPECT_EQ(knob.AnchoredPosition().x, 40);
    RunSeconds(0.3);
    EXPECT_EQ(knob.AnchoredPosition().x, -40);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ATransitionReportsOnceUnlessStopped) {
    const std::vector<ATransitionComponent*> kinds{&node.Add<SimpleFadeTransition>(TransitionDirection::In),
                                                   &node.Add<FinishPopupAnimation>(TransitionDirection::In),
                                                   &node.Add<PopupOpenAnimation>()};
    for (auto* transition : kinds) {
        int reports = 0;
        // The run that is stopped would add 10 and the one that finishes adds 1, so the total
        // tells them apart: 11 would mean that both had reported.
        transition->Animate(node, [&] { reports += 10; });
        RunFrames(2);
        transition->Stop(node);
        RunSeconds(1);
        transition->Animate(node, [&] { ++reports; });
        RunSeconds(1);
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(Controls, AStoppedBounceLeavesThePopupAtFullSize) {
    auto& bounce = node.Add<PopupOpenAnimation>(0.5f);
    bounce.Animate(node, [] {});
    RunFrames(5);
    // Makes sure that the bounce is under way, or the check after Stop would prove nothing.
    ASSERT_NE(node.LocalScale().x, 1);
    bounce.Stop(node);
    EXPECT_EQ(node.LocalScale().x, 1);
    RunFrames(5);
    EXPECT_EQ(node.LocalScale().x, 1) << "the bounce is over";
}

TEST_F(Controls, AClipTransitionReportsAtItsEndOrWhenStoppedAndOnlyOnce) {
    auto& transition = node.Add<LegacyAnimationScreenTransition>("grow");
    int reports = 0;
    transition.Animate(node, [&] { ++reports; });
    // With no clip player on the node there is nothing to play, but the report still comes, so a
    // caller that waits for it is not left hanging.
    EXPECT_EQ(log.TakeErrors("No Animation component"), 1);
    EXPECT_EQ(reports, 1);

    node.AddChild("figure");
    // The scale goes from 0 to 1 in half a second, so there is no report at 0.4 seconds and one by
    // 0.6.
    const char* clips = R"({"clips": {"grow": {"tracks": {"figure": {"scale": [[0, 0], [0.5, 1]]}}}}})";
    node.Add<ClipPlayer>(std::make_shared<ClipSet>(Data::Parse(clips, "test").As<ClipSet>()));
    transition.Animate(node, [&] { ++reports; });
    RunSeconds(0.4);
    EXPECT_EQ(reports, 1);
    RunSeconds(0.2);
    EXPECT_EQ(reports, 2);
    transition.Animate(node, [&] { ++reports; });
    transition.Stop(node);
    // Unlike the transitions tested above, this one reports from within Stop. The second that
    // follows shows that the end of the clip does not report again.
    EXPECT_EQ(reports, 3);
    RunSeconds(1);
    EXPECT_EQ(reports, 3);
}

TEST_F(Controls, AFadeOutDuringAFadeInLeavesInputOff) {
    auto& frame = node.Add<UIFrame>();
    frame.FadeIn(1);
    // No time passes after FadeIn, so its end is still to come when FadeOut turns input off.
    frame.FadeOut(1);
    EXPECT_FALSE(node.Get<CanvasGroup>()->interactable);
}

TEST_F(Controls, AnItemArrivesAfterItsDelayAndDurationThenResets) {
    auto& flight = node.Add<FloatingButtonProgressAnimation>(FloatingButtonProgressAnimation::Settings{});
    bool arrived = false;
    scope.Listen(flight.OnComplete, [&] { arrived = true; });
    flight.AnimateWithParams(0.5f);
    // Arrival must fall between 1.45 and 1.55 seconds after the start. The item stays active for a
    // moment longer and is hidden by 0.25 seconds after that.
    RunSeconds(1.45);
    EXPECT_FALSE(arrived);
    RunSeconds(0.1);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(flight.Item().GetNode().Position().x, 0, 0.01);
    RunSeconds(0.25);
    EXPECT_FALSE(flight.Item().GetNode().IsActive());
}

}  // namespace
}  // namespace od
