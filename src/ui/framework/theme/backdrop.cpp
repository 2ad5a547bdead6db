/*
 * Builds the layered orchard picture, keeps its clouds drifting and switches it between day and
 * dusk. OnCreate makes the nodes and, through AddLayer, records the images that have two versions
 * in _layers, which SetDusk walks to swap sprites. The clouds are also held in _clouds, from which
 * OnUpdate works out their places. Both rely on what OnCreate has made, so it must run first.
 */
#include "ui/framework/theme/backdrop.hpp"

#include <array>

#include "ui/framework/theme/elements.hpp"
#include "ui/framework/theme/idle_motion.hpp"

namespace od::theme {
namespace {

constexpr float kLayerHeight = 900;
/// Where, up the sky, it has its palest colour: behind the far hills.
constexpr float kHorizon = 0.35f;

struct CloudPlan {
    const char* stem;
    /// Fractions of the backdrop.
    Vec2 place;
    float pixelsPerSecond;
};
constexpr std::array kClouds{CloudPlan{"cloud_3", {0.62f, 0.55f}, 5}, CloudPlan{"cloud_2", {0.78f, 0.66f}, 8},
                             CloudPlan{"cloud_1", {0.22f, 0.74f}, 12}, CloudPlan{"cloud_3", {0.45f, 0.88f}, 6}};

}  // namespace

// `stem` names the node and picks the sprite: "hills" shows "backdrop/hills_day", and
// "backdrop/hills_dusk" once SetDusk(true) is called, so a new stem needs both sprites.
Node& Backdrop::AddLayer(Node& parent, const std::string& stem, ImageMode mode) {
    auto& image = parent.AddChild(stem).Add<Image>(Sprite("backdrop/" + stem + "_day"), mode);
    image.SetNativeSize();
    _layers.push_back({image, stem});
    return image.GetNode();
}

void Backdrop::AddBough(Vec2 corner, float scale, float phase) {
    const float inwards = corner.x == 0 ? 1 : -1;
    Node& root = AddBox(GetNode(), "boughRoot", {{-24 * inwards, 24}, {}, corner});
    // The negative x scale mirrors the right-hand bough. It sits on the root, apart from the Sway
    // on the child, so both boughs share one set of swing settings.
    root.SetLocalScale({scale * inwards, scale});
    Node& bough = AddLayer(root, "bough", ImageMode::Stretch).SetPivot(anchor::kTopLeft);
    bough.Add<Sway>(Sway::Settings{.degrees = 1.2f, .periodSeconds = 5.5f, .phase = phase});
}

void Backdrop::OnCreate() {
    Node& root = GetNode();
    _sky = AddSheet(root, "sky").Add<GradientImage>();
    _stars = root.AddChild("stars").SetPivot(anchor::kTop).StretchAcross(1, 0, kLayerHeight);
    _stars->Add<Image>("backdrop/stars_dusk", ImageMode::TiledAcross);

    Node& sun = AddLayer(root, "sun", ImageMode::Stretch).SetAnchors({0.8f, 0.76f}, {0.8f, 0.76f});
    sun.Add<Sway>(Sway::Settings{.scale = 0.025f, .periodSeconds = 6});
    for (const CloudPlan& plan : kClouds) {
        Node& cloud = AddLayer(root, plan.stem, ImageMode::Stretch).SetAnchors({0, plan.place.y}, {0, plan.place.y});
        _clouds.push_back({cloud, plan.place.x, plan.pixelsPerSecond});
    }
    AddLayer(root, "hills", ImageMode::TiledAcross).SetPivot(anchor::kBottom).StretchAcross(0, 0, kLayerHeight);
    AddBough(anchor::kTopLeft, 1, 0);
    AddBough(anchor::kTopRight, 0.8f, 0.4f);
    // Comes after the last AddLayer, since it walks _layers; it also gives the sky its first
    // gradient and hides the stars.
    SetDusk(false);
    // Places the clouds at once; until then they are all anchored to the left edge.
    OnUpdate();
}

void Backdrop::OnUpdate() {
    const float width = GetNode().Size().x;
    for (const Cloud& cloud : _clouds) {
        const float half = cloud.node->Size().x / 2;
        // The place follows from the clock alone, so nothing accumulates. With a width of 1000, a
        // cloud 200 wide, start 0.62 and speed 5, time 0 gives 720 - 100 = 620. After 96 seconds
        // 1200 wraps to 0, which puts the middle at -100, just out of sight on the left.
        const double travelled = cloud.start * width + half + Time::RealElapsed() * cloud.pixelsPerSecond;
        cloud.node->SetAnchoredPosition({std::fmod(travelled, width + 2 * half) - half, 0});
    }
}

void Backdrop::SetDusk(bool dusk) {
    _sky->SetGradient(dusk ? Gradient{{{kHorizon, Color::Hex(0x6A4A7C)}, {1, Color::Hex(0x2B2552)}}}
                           : Gradient{{{kHorizon, Color::Hex(0xE9F9D8)}, {0.8f, Color::Hex(0x8FD8F8)}}});
    _stars->SetActive(dusk);
    for (const Layer& layer : _layers) layer.image->SetSprite("backdrop/" + layer.stem + (dusk ? "_dusk" : "_day"));
}

Backdrop& AddBackdrop(Node& parent) {
    return AddSheet(parent, "backdrop").Add<Backdrop>();
}

}  // namespace od::theme
