#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace od {

/// A hand, with a ring under its fingertip, that shows a gesture over and over while it is enabled. The gesture begins
/// at the node's origin. Times are seconds; set them before the node is shown.
class TutorialHand : public Component {
public:
    Node& Hand() const { return _handImage->GetNode(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override { Ring().SetLocalPosition(Hand().LocalPosition()); }

    float tapAnimationTime = 0.25f;

protected:
    /// Fills an endless sequence with one round of the gesture.
    virtual void Describe(Tween& round, Tweener tweens) = 0;

    Node& Ring() const { return _tapImage->GetNode(); }
    Image& HandImage() const { return *_handImage; }
    Image& TapImage() const { return *_tapImage; }
    /// The finger going down, or up again.
    void AppendPress(Tween& round, bool down);

private:
    Handle<Image> _handImage;
    Handle<Image> _tapImage;
};

class TutorialDragDropWidget final : public TutorialHand {
public:
    /// In the node's space.
    explicit TutorialDragDropWidget(Vec2 dropTarget) : _dropTarget(dropTarget) {}

    float pauseTime = 0.5f;
    float moveAnimationTime = 1.5f;

private:
    void Describe(Tween& round, Tweener tweens) override;

    Vec2 _dropTarget;
};

class TutorialEightWidget final : public TutorialHand {
public:
    float animationTime = 2;
    Vec2 shapeSize{200, 70};

private:
    void Describe(Tween& round, Tweener tweens) override;
};

class TutorialHoldWidget final : public TutorialHand {
public:
    float pauseTime = 1.5f;
    float holdAnimationTime = 2;

private:
    void Describe(Tween& round, Tweener tweens) override;
};

/// Slides to one end, to the other, and back to the middle.
class TutorialSliderWidget final : public TutorialHand {
public:
    float slideAngle = 0;
    float slideDistance = 400;
    float pauseTime = 1;
    float slideAnimationTime = 2;

private:
    void Describe(Tween& round, Tweener tweens) override;
};

class TutorialSwipeWidget final : public TutorialHand {
public:
    float swipeAngle = 0;
    float swipeDistance = 400;
    float pauseTime = 0.5f;
    float swipeAnimationTime = 0.75f;

private:
    void Describe(Tween& round, Tweener tweens) override;
};

class TutorialTapWidget final : public TutorialHand {
public:
    float pauseTime = 1.5f;
    float animationTime = 0.5f;

private:
    void Describe(Tween& round, Tweener tweens) override;
};

}  // namespace od
