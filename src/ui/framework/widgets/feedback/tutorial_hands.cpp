/*
 * Builds looping gesture demonstrations from a hand and a ring. OnEnable puts both back to rest,
 * creates an endless sequence and has the subclass's Describe fill in one round. Subclasses move
 * only the hand, as the ring copies its position in OnLateUpdate. Durations are read while the
 * round is described, so a later change has no effect until the widget is enabled again.
 */
#include "ui/framework/widgets/feedback/tutorial_hands.hpp"

#include "ui/framework/theme/elements.hpp"

namespace od {
namespace {

constexpr float kPressedScale = 0.8f;
/// Of the hand's picture.
constexpr Vec2 kFingertip{0.09f, 0.93f};

}  // namespace

void TutorialHand::OnCreate() {
    _tapImage = theme::AddPicture(GetNode(), "tapImage", "theme/ring", {{}, {110, 110}});
    _handImage = theme::AddPicture(GetNode(), "handImage", "icons/hand", {{}, {192, 192}});
    // With the pivot on the fingertip, moving and scaling the hand keep the fingertip on the
    // target point.
    Hand().SetPivot(kFingertip);
}

void TutorialHand::OnEnable() {
    // A round may have been cut off anywhere, with the hand shifted, shrunk or faded, so each
    // value is restored before the new tweens are made.
    Hand().SetLocalPosition({}).SetLocalScale(1);
    Ring().SetLocalPosition({}).SetLocalScale(1);
    _handImage->SetAlpha(1);
    _tapImage->SetAlpha(0);
    Tween round = WhileEnabled().Tweens().Sequence().Loops(kLoopForever);
    Describe(round, WhileEnabled().Tweens());
}

void TutorialHand::AppendPress(Tween& round, bool down) {
    Tweener tweens = WhileEnabled().Tweens();
    // Both changes run side by side, so a press adds a single tapAnimationTime to the round.
    round.Append(tweens.Scale(Hand(), down ? kPressedScale : 1, tapAnimationTime))
        .Join(tweens.Fade(*_tapImage, down ? 1 : 0, tapAnimationTime).Ease(Ease::InCubic));
}

void TutorialDragDropWidget::Describe(Tween& round, Tweener tweens) {
    // The pauses add up to one pauseTime, so the defaults give 0.5 + 1.5 + 2 * 0.25 = 2.5 s a
    // round. The hand stays pressed throughout the move.
    AppendPress(round.AppendInterval(0.35f * pauseTime), true);
    round.AppendInterval(0.15f * pauseTime)
        .Append(tweens.LocalMove(Hand(), _dropTarget, moveAnimationTime).Ease(Ease::OutSine))
        .AppendInterval(0.15f * pauseTime);
    AppendPress(round, false);
    round.AppendInterval(0.35f * pauseTime);
}

void TutorialEightWidget::Describe(Tween& round, Tweener tweens) {
    TapImage().SetAlpha(1);
    const auto place = [this](float angle) {
        // The vertical wave runs twice as fast as the horizontal one, which draws the eight: an
        // eighth of the way round, the default shape is at about (141, -70). Start and end meet at
        // the origin, so loops join without a jump.
        Hand().SetLocalPosition(shapeSize * Vec2(std::sin(angle), -std::sin(2 * angle)));
    };
    round.Append(tweens.Value(0, 2 * kPi, animationTime, place).Ease(Ease::Linear));
}

void TutorialHoldWidget::Describe(Tween& round, Tweener tweens) {
    Ring().SetLocalScale(0.75f);
    round.AppendInterval(pauseTime)
        .Append(tweens.Scale(Hand(), kPressedScale, tapAnimationTime))
        .Join(tweens.Fade(TapImage(), 1, holdAnimationTime / 4).Ease(Ease::InSine).Loops(4, LoopType::Yoyo))
        .Join(tweens.Scale(Ring(), 1.25f, holdAnimationTime / 2).Ease(Ease::Linear).Loops(2))
        .Append(tweens.Scale(Hand(), 1, tapAnimationTime));
}

void TutorialSliderWidget::Describe(Tween& round, Tweener tweens) {
    const float rest = 0.1f * slideAnimationTime;
    // With 2 s in all, 0.2 is rest and a quarter is 0.45. The crossing covers twice the distance
    // and gets two quarters, and the three eases join into one smooth sine swing.
    const float quarter = (slideAnimationTime - rest) / 4;
    const Vec2 end = Vec2(slideDistance / 2, 0).Rotated(slideAngle);
    AppendPress(round.AppendInterval(pauseTime), true);
    round.Append(tweens.LocalMove(Hand(), -end, quarter).Ease(Ease::OutSine))
        .Append(tweens.LocalMove(Hand(), end, 2 * quarter).Ease(Ease::InOutSine))
        .Append(tweens.LocalMove(Hand(), {}, quarter).Ease(Ease::InSine))
        .AppendInterval(rest);
    AppendPress(round, false);
}

void TutorialSwipeWidget::Describe(Tween& round, Tweener tweens) {
    AppendPress(round.AppendInterval(pauseTime), true);
    // There is no release here: hand and ring fade away during the move, as if the finger left the
    // screen.
    round.Append(tweens.LocalMove(Hand(), Vec2(swipeDistance, 0).Rotated(swipeAngle), swipeAnimationTime))
        .Join(tweens.Fade(HandImage(), 0, swipeAnimationTime).Ease(Ease::InQuad))
        .Join(tweens.Fade(TapImage(), 0, swipeAnimationTime).Ease(Ease::InQuad));
}

void TutorialTapWidget::Describe(Tween& round, Tweener tweens) {
    const float half = animationTime / 2;
    round.AppendInterval(pauseTime)
        .Append(tweens.Scale(Hand(), kPressedScale, half))
        .Append(tweens.Fade(TapImage(), 1, 0))
        .Join(tweens.Fade(TapImage(), 0, half).Ease(Ease::InCubic))
        .Join(tweens.Scale(Ring(), 2, half))
        .Join(tweens.Scale(Hand(), 1, half));
}

}  // namespace od
