#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"

namespace od {

class Data;
class Image;
class ParticleSystem;

/// Reward flights are laid out in units of a tenth of the reference height; this is one in canvas pixels.
inline constexpr float kFlightUnit = 192;

/// How an item flies. Lengths are flight units, and a `Vec2` is the range (x to y) that each item draws from.
struct CollectibleHudItemData {
    Vec2 scaleTime{0.3f, 0.5f};
    Ease scaleEase = Ease::OutCubic;
    Vec2 firstMoveXPosition{-2, -1};
    Vec2 firstMoveYPosition{-1, -0.5f};
    Curve firstMoveYCurve = Curve::Linear(0, 1);
    float firstMoveSpeed = 5;
    Ease firstMoveEase = Ease::OutSine;
    float secondMoveSpeed = 5;
    Ease secondMoveEase = Ease::InSine;

    static CollectibleHudItemData Read(const Data& data);
    /// An entry of assets/data/rewards/flights.json.
    static CollectibleHudItemData Load(std::string_view name);
};

/// One of the small icons that carry a grant to its HUD: it appears, swings out along a curve, then flies home.
class CollectibleHudItemBase : public Component {
public:
    /// Its place within its grant, from 1.
    int ID() const { return _id; }
    const std::string& AnimId() const { return _animId; }

    void Setup(std::string animId, int id, const CollectibleHudItemData& data);
    /// From a point in world space to where `target` is now.
    void Play(const Node& target, Vec2 position, float delay);
    void PlayFromViewport(const Node& target, Vec2 viewportPosition, float delay);

    void OnCreate() override;
    void OnDisable() override { Tweens().KillAll(); }

    /// It has arrived.
    Event<> OnRewardEarned;
    /// Its trail has faded too.
    Event<> OnAnimationEnd;

protected:
    /// `trail` names a particle effect, or is empty.
    CollectibleHudItemBase(Sprite sprite, std::string trail) : _sprite(sprite), _trailName(std::move(trail)) {}

    /// Starts what the picture does on its way.
    virtual void PlayFlourish(Node& picture) = 0;

private:
    std::vector<Vec2> DrawCurve(Vec2 start) const;
    void HandleRewardEarned();

    Sprite _sprite;
    std::string _trailName;
    Handle<Image> _image;
    Handle<ParticleSystem> _trail;
    CollectibleHudItemData _data;
    std::string _animId;
    int _id = 0;
};

class GoldCollectibleHudItem final : public CollectibleHudItemBase {
public:
    GoldCollectibleHudItem() : CollectibleHudItemBase("items/gold", "gold_trail") {}

private:
    void PlayFlourish(Node& picture) override;
};

class HealthCollectibleHudItem final : public CollectibleHudItemBase {
public:
    HealthCollectibleHudItem() : CollectibleHudItemBase("items/heart_infinite", "heart_trail") {}

private:
    void PlayFlourish(Node& picture) override;
};

class SkipItTicketCollectibleHudItem final : public CollectibleHudItemBase {
public:
    SkipItTicketCollectibleHudItem() : CollectibleHudItemBase("items/ticket", "") {}

private:
    void PlayFlourish(Node& picture) override;
};

}  // namespace od
