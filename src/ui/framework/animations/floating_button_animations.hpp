#pragma once

#include "engine/render/sprite.hpp"
#include "ui/framework/animations/custom_animations.hpp"

namespace od {

class Image;
class NotificationMarker;
class ParticleSystem;

enum class Direction { Right, Left };

/// An item that appears beside a menu button and flies into its node in two arcs. The parameter is a delay.
/// `OnComplete` comes as the item arrives.
class FloatingButtonProgressAnimation final : public CustomAnimationBase {
public:
    struct Settings {
        Sprite item;
        /// Which way it flies.
        Direction direction = Direction::Right;
        float seconds = 1;
        // Canvas pixels.
        float itemSize = 96;
        float startHorizontalDistance = 240;
        float maxAnimHeightDistance = 120;
        /// The height over each of the two arcs.
        Curve animHeightCurve{{{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}}};
        Ease popInFadeEase = Ease::OutBack;
        Ease moveToTargetEase = Ease::InOutSine;
        /// Particle effects by name, each optional: with the item once it has appeared, and where it arrives.
        std::string itemParticle = {};
        std::string reachParticle = {};
    };
    explicit FloatingButtonProgressAnimation(Settings settings)
        : CustomAnimationBase(settings.seconds), _settings(std::move(settings)) {}

    Image& Item() const { return *_item; }

    void OnCreate() override;
    void Initialize() override { Reset(); }
    void AnimateWithParams(float delaySeconds) override;
    void Stop() override;

private:
    float StartX() const;
    void Reset();
    Tween Arc(float fromX, float toX, float seconds);

    Settings _settings;
    Handle<Node> _itemContainer;
    Handle<Image> _item;
    Handle<ParticleSystem> _itemParticle;
    Handle<ParticleSystem> _reachParticle;
    Tween _sequence;
};

/// Makes a menu button's marker wiggle now and then.
class FloatingButtonContentAnimator final : public Component {
public:
    static constexpr float kDefaultAnimationDuration = 15;

    explicit FloatingButtonContentAnimator(NotificationMarker& marker, float loopSeconds = kDefaultAnimationDuration);

    /// Nothing while inactive or already playing. A delay that is not negative replaces the initial one.
    void Play(float overrideDelay = -1);
    void InstantPlay();
    float LoopSeconds() const { return _loopSeconds; }
    void SetNotificationMarketState(bool isActive);

    void OnDisable() override;

private:
    Routine Loop();

    Handle<NotificationMarker> _notificationMarker;
    float _loopSeconds;
    float _initialDelay = 0.25f;
    RoutineHandle _loop;
};

}  // namespace od
