/*
 * Runs tweens on a scene node by advancing simulated time, then compares the node's transform with
 * values worked out by hand. Callbacks append letters to a shared trace, so one string shows both
 * which callbacks ran and in what order. Easing curves are checked separately as plain functions.
 */
#include "engine/tween/tween.hpp"

#include "support/engine_test.hpp"

namespace od {
namespace {

class TweenTest : public test::EngineTest {
protected:
    // The callback holds a pointer to the fixture, so it must not run after the fixture is gone.
    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    Node& node = root.AddChild("node");
    std::string trace;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndStaysFiniteOutside) {
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-3);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-3);
        // Adding the two results needs only one check: an infinity or NaN in either makes the sum
        // non-finite.
        EXPECT_TRUE(std::isfinite(EvaluateEase(ease, -3) + EvaluateEase(ease, 30)));
    }
    // By hand: 0.5 cubed is 0.125, and 1 - 2 * 0.25 * 0.25 is 0.875. OutBack overshoots its target
    // by about a tenth near 0.58.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.58f), 1.1, 1e-3);
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastLeftOff) {
    // The second x move is created while the node is still at 0 but starts at 1.5 seconds from 10.
    // At 2 seconds it is halfway, at 15; a start value read at creation would give 10.
    scope.Tweens()
        .Sequence()
        .Append(scope.Tweens().LocalMoveX(node, 10, 1).OnComplete(Note('a')))
        .Join(scope.Tweens().LocalMoveY(node, 4, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note('b'))
        .Append(scope.Tweens().LocalMoveX(node, 20, 1).Ease(Ease::Linear))
        .OnComplete(Note('c'));
    RunSeconds(2);
    EXPECT_NEAR(node.LocalPosition().x, 15, 1e-3);
    EXPECT_EQ(trace, "ab");
    RunSeconds(0.5);
    EXPECT_EQ(node.LocalPosition(), Vec2(20, 4));
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(Activity::LiveCount(Activity::Kind::Tween), 0u);
}

TEST_F(TweenTest, LoopsRepeatCallbacksOrRunBack) {
    scope.Tweens().Sequence().AppendCallback(Note('a')).AppendInterval(0.2f).Loops(3).OnComplete(Note('z'));
    // Forward takes 0.5 seconds, from 1 through 2 to 5. The yoyo pass then retraces both steps,
    // back to the scale the node had at first.
    scope.Tweens()
        .Sequence()
        .Append(scope.Tweens().Scale(node, 2, 0.25f))
        .Append(scope.Tweens().Scale(node, 5, 0.25f))
        .Loops(2, LoopType::Yoyo);
    RunSeconds(0.5);
    EXPECT_NEAR(node.LocalScale().x, 5, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(node.LocalScale(), Vec2(1, 1));
    EXPECT_EQ(trace, "aaaz");
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
    scope.Tweens().Rotate(node, 90, 1).Id("dropped").OnComplete(Note('a')).OnKill(Note('b'));
    scope.Tweens().LocalMove(node, {3, 4}, 1).Delay(5).Id("done").OnComplete(Note('c')).OnKill(Note('d'));
    // A plain kill runs only OnKill. With true, the tween first jumps to its end value and
    // completes, even inside its delay, so "c" comes before "d".
    KillTweens("dropped");
    KillTweens("done", true);
    // Seven seconds is longer than the delay plus the duration, so a tween that had survived would
    // show up in the trace.
    RunSeconds(7);
    EXPECT_EQ(trace, "bcd");
    EXPECT_EQ(node.LocalRotation(), 0);
    EXPECT_EQ(node.LocalPosition(), Vec2(3, 4));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZeroAndNoneOutlivesItsTarget) {
    Time::SetScale(0);
    scope.Tweens().DelayedCall(0.1f, Note('a'));
    scope.Tweens().DelayedCall(0.1f, Note('b')).Unscaled();
    scope.Tweens().Scale(node, 2, 0.5f).Unscaled().OnComplete(Note('c'));
    // The delayed calls are not tied to the node, so "b" still arrives. The scale tween ends with
    // its target, without completing.
    node.Destroy();
    RunSeconds(1);
    EXPECT_EQ(trace, "b");
}

TEST_F(TweenTest, SwingsReturnToRestAndPathsPassThroughTheirPoints) {
    scope.Tweens().PunchScale(node, {0.5f, 0.5f}, 1);
    scope.Tweens().Path(node, {{10, 10}, {20, 0}}, 1).Ease(Ease::Linear);
    // At sixty frames a second this is 0.1 seconds, where the punch peaks at 1 + 0.5.
    RunFrames(6);
    EXPECT_NEAR(node.LocalScale().x, 1.5, 1e-3);
    // Both legs of the path are equally long, so a linear run is at the middle point after exactly
    // half the time.
    RunFrames(24);
    EXPECT_LT(Distance(node.Position(), {10, 10}), 0.01);
    RunFrames(30);
    EXPECT_EQ(node.LocalScale(), Vec2(1, 1));
    EXPECT_EQ(node.Position(), Vec2(20, 0));
}

}  // namespace
}  // namespace od
