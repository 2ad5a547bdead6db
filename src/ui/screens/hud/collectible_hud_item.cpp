/*
 * Flies one icon of a grant to its HUD. Setup hands over the settings and has to come before Play,
 * which resets the icon, starts the concrete class's looping flourish and builds a single tween
 * sequence for the whole flight. The flourish changes the picture's node and the flight the item's
 * own node, so the two never write the same scale. Arrival and the end of the trail are raised as
 * separate events.
 */
#include "ui/screens/hud/collectible_hud_item.hpp"

#include "engine/core/data.hpp"
#include "engine/particles/particle_effect.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {
namespace {

constexpr Vec2 kItemSize{116, 116};
constexpr int kCurveSegments = 4;
/// So that it arrives about as large as the HUD's icon.
constexpr float kArrivalScale = 0.8f;

float Draw(Vec2 range) {
    return Rng().Range(range.x, range.y);
}

float LengthOf(Vec2 start, const std::vector<Vec2>& points) {
    float length = 0;
    for (const Vec2 point : points) length += Distance(std::exchange(start, point), point);
    return length;
}

// Play divides by the speeds, so zero or less is reported against its key.
float ReadSpeed(const Data& data, std::string_view key, float fallback) {
    const float speed = data.Or(key, fallback);
    if (speed <= 0) data[key].Fail("must be above 0");
    return speed;
}

}  // namespace

CollectibleHudItemData CollectibleHudItemData::Read(const Data& data) {
    const CollectibleHudItemData usual;
    return {.scaleTime = data.Or("scaleTime", usual.scaleTime),
            .scaleEase = data.Or("scaleEase", usual.scaleEase),
            .firstMoveXPosition = data.Or("firstMoveXPosition", usual.firstMoveXPosition),
            .firstMoveYPosition = data.Or("firstMoveYPosition", usual.firstMoveYPosition),
            .firstMoveYCurve = data.Or("firstMoveYCurve", usual.firstMoveYCurve),
            .firstMoveSpeed = ReadSpeed(data, "firstMoveSpeed", usual.firstMoveSpeed),
            .firstMoveEase = data.Or("firstMoveEase", usual.firstMoveEase),
            .secondMoveSpeed = ReadSpeed(data, "secondMoveSpeed", usual.secondMoveSpeed),
            .secondMoveEase = data.Or("secondMoveEase", usual.secondMoveEase)};
}

CollectibleHudItemData CollectibleHudItemData::Load(std::string_view name) {
    return Read(Data::Load("rewards/flights")[name]);
}

void CollectibleHudItemBase::OnCreate() {
    // Without a trail name `_trail` stays empty, so each later use tests it.
    if (!_trailName.empty()) _trail = AddCanvasEffect(GetNode(), _trailName);
    _image = theme::AddPicture(GetNode(), "image", _sprite, {{}, kItemSize});
}

void CollectibleHudItemBase::Setup(std::string animId, int id, const CollectibleHudItemData& data) {
    _animId = std::move(animId);
    _id = id;
    _data = data;
}

void CollectibleHudItemBase::PlayFromViewport(const Node& target, Vec2 viewportPosition, float delay) {
    Play(target, Canvas::ViewportToWorld(viewportPosition), delay);
}

void CollectibleHudItemBase::Play(const Node& target, Vec2 position, float delay) {
    // An item can be played again, and the endless flourish of its last flight must not run beside
    // the new one.
    Tweens().KillAll();
    Node& node = GetNode().SetPosition(position).SetLocalScale(0);
    // Undoes what the last flight left: the flourish's turn and stretch, and the hiding on
    // arrival.
    _image->GetNode().SetLocalScale(1).SetLocalRotation(0).SetActive(true);
    _image->SetAlpha(0);
    PlayFlourish(_image->GetNode());

    const Vec2 home = target.Position();
    const float appearSeconds = Draw(_data.scaleTime);
    const std::vector<Vec2> curve = DrawCurve(position);
    // Turns length into time: 960 pixels are 5 flight units, which take 1 second at the usual
    // speed of 5.
    const float curveSeconds = LengthOf(position, curve) / kFlightUnit / _data.firstMoveSpeed;
    const float homeSeconds = Distance(curve.back(), home) / kFlightUnit / _data.secondMoveSpeed;
    // Append waits for the step before it, and Join runs beside that step. The last interval gives
    // a trail time to fade; without one it is 0.
    Tweens()
        .Sequence()
        .AppendInterval(delay)
        .Append(Tweens().Scale(node, 1, appearSeconds).Ease(_data.scaleEase))
        .Join(Tweens().Fade(*_image, 1, appearSeconds))
        .AppendCallback([this] {
            if (_trail) _trail->Play();
        })
        .Append(Tweens().Path(node, curve, curveSeconds).Ease(_data.firstMoveEase))
        .Append(Tweens().Move(node, home, homeSeconds).Ease(_data.secondMoveEase))
        .Join(Tweens().Scale(node, kArrivalScale, homeSeconds).Ease(Ease::InQuad))
        .AppendCallback([this] { HandleRewardEarned(); })
        .AppendInterval(_trail ? _trail->Settings().duration : 0)
        .OnComplete([this] { OnAnimationEnd.Raise(); });
}

/// Its points after `start`.
std::vector<Vec2> CollectibleHudItemBase::DrawCurve(Vec2 start) const {
    const float reachX = Draw(_data.firstMoveXPosition) * kFlightUnit;
    const float reachY = Draw(_data.firstMoveYPosition) * kFlightUnit;
    std::vector<Vec2> points;
    for (int segment = 1; segment <= kCurveSegments; ++segment) {
        // Takes the values 0.25, 0.5, 0.75 and 1, so a draw of -2 units, or -384 pixels, gives x
        // offsets of -96, -192, -288 and -384. The list is never empty, which Play needs for
        // `back()`.
        const float t = static_cast<float>(segment) / kCurveSegments;
        points.push_back(start + Vec2(reachX * t, reachY * _data.firstMoveYCurve.Evaluate(t)));
    }
    return points;
}

void CollectibleHudItemBase::HandleRewardEarned() {
    // Only the picture is hidden. Disabling the item here would kill the sequence in OnDisable,
    // and OnAnimationEnd would not be raised.
    _image->GetNode().SetActive(false);
    if (_trail) _trail->Stop();
    OnRewardEarned.Raise();
}

void GoldCollectibleHudItem::PlayFlourish(Node& picture) {
    constexpr float kTurnSeconds = 0.42f;
    static constexpr float kEdgeWidth = 0.3f;
    // Each coin of a handful turns out of step with the one before.
    const auto turn = [&picture, phase = static_cast<float>(ID())](float angle) {
        // The width stays between 0.3 and 1: item 1 starts at |cos 1|, about 0.54, and so at a
        // width near 0.68. The absolute cosine repeats every pi, so the loop restarts without a
        // jump.
        picture.SetLocalScale({Lerp(kEdgeWidth, 1.0f, std::abs(std::cos(angle + phase))), 1});
    };
    picture.SetLocalRotation(ID() % 2 == 0 ? 12 : -12);
    Tweens().Value(0, kPi, kTurnSeconds, turn).Ease(Ease::Linear).Loops(kLoopForever);
}

void HealthCollectibleHudItem::PlayFlourish(Node& picture) {
    constexpr float kBeatSeconds = 0.2f;
    // Set before the tween, which beats between this scale and 1.55.
    picture.SetLocalScale(1.3f);
    Tweens().Scale(picture, 1.55f, kBeatSeconds).Ease(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo);
}

void SkipItTicketCollectibleHudItem::PlayFlourish(Node& picture) {
    constexpr float kFlutterSeconds = 0.26f;
    // Neighbours swing opposite ways: item 1 from -16 to 16, item 2 from 16 to -16.
    const float tilt = ID() % 2 == 0 ? 16 : -16;
    picture.SetLocalScale(1.2f).SetLocalRotation(tilt);
    Tweens().Rotate(picture, -tilt, kFlutterSeconds).Ease(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo);
}

}  // namespace od
