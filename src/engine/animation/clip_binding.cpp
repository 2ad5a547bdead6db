/*
 * Carries values between clip channels and the properties of nodes. A binding reads the property
 * once when it is built, combines that rest value with the channel's value in `Apply`, and writes
 * it back as it was in `Restore`. `Get` and `Set` choose the component that holds the property,
 * and must agree on the `ClipValue` alternative for it, since `std::get` throws on any other.
 */
#include "engine/animation/clip_binding.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace od {
namespace {

Color ColorOf(const Node& node) {
    if (const auto* graphic = node.Get<Graphic>()) return graphic->GetColor();
    const auto* drawable = node.Get<Drawable>();
    return drawable ? drawable->GetColor() : kWhite;
}

void SetColor(const Node& node, Color color) {
    if (auto* graphic = node.Get<Graphic>()) graphic->SetColor(color);
    if (auto* drawable = node.Get<Drawable>()) drawable->SetColor(color);
}

Sprite SpriteOf(const Node& node) {
    if (const auto* image = node.Get<Image>()) return image->GetSprite();
    const auto* renderer = node.Get<SpriteRenderer>();
    return renderer ? renderer->GetSprite() : Sprite();
}

/// Under a canvas a node fades together with its descendants.
CanvasGroup* FadeGroupOf(Node& node) {
    // Creates the group when the node has none, so merely binding an alpha channel can add a
    // component to the node. A node with a drawable fades through its colour's alpha instead.
    return node.Get<Drawable>() ? nullptr : &node.GetOrAdd<CanvasGroup>();
}

ClipValue Get(Node& node, ClipProperty property) {
    switch (property) {
        case ClipProperty::Position: return node.AnchoredPosition();
        case ClipProperty::Rotation: return node.LocalRotation();
        case ClipProperty::Scale: return node.LocalScale();
        case ClipProperty::Color: return ColorOf(node);
        case ClipProperty::Alpha: {
            const CanvasGroup* group = FadeGroupOf(node);
            return group ? group->Alpha() : ColorOf(node).a;
        }
        case ClipProperty::Active: return node.IsActiveSelf();
        case ClipProperty::Sprite: break;
    }
    return SpriteOf(node);
}

void Set(Node& node, ClipProperty property, const ClipValue& value) {
    switch (property) {
        case ClipProperty::Position: node.SetAnchoredPosition(std::get<Vec2>(value)); break;
        case ClipProperty::Rotation: node.SetLocalRotation(std::get<float>(value)); break;
        case ClipProperty::Scale: node.SetLocalScale(std::get<Vec2>(value)); break;
        case ClipProperty::Color: SetColor(node, std::get<Color>(value)); break;
        case ClipProperty::Alpha:
            if (CanvasGroup* group = FadeGroupOf(node)) return group->SetAlpha(Clamp01(std::get<float>(value)));
            // Starts from the colour of this moment and not the rest colour, so that a colour
            // channel on the same node keeps its effect.
            SetColor(node, ColorOf(node).WithAlpha(std::get<float>(value)));
            break;
        case ClipProperty::Active: node.SetActive(std::get<bool>(value)); break;
        case ClipProperty::Sprite: ShowSprite(node, std::get<Sprite>(value)); break;
    }
}

}  // namespace

// The rest value is read here, so a binding has to be built before the clip first moves its node.
// The channel is kept by pointer and must outlive the binding.
ClipBinding::ClipBinding(const ClipChannel& channel, Node& node)
    : _channel(&channel), _node(node), _rest(Get(node, channel.property)) {}

// Starts from the rest value each time, so nothing adds up over the frames: a rest position of
// (10, 0) and a key value of (5, 2) give (15, 2), however often this runs.
void ClipBinding::Apply(float time) const {
    if (!_node) return;
    ClipValue value = _channel->Evaluate(time);
    const ClipProperty property = _channel->property;
    if (property == ClipProperty::Position) std::get<Vec2>(value) += std::get<Vec2>(_rest);
    if (property == ClipProperty::Rotation) std::get<float>(value) += std::get<float>(_rest);
    if (property == ClipProperty::Scale) value = std::get<Vec2>(value) * std::get<Vec2>(_rest);
    Set(*_node, property, value);
}

void ClipBinding::Restore() const {
    if (_node) Set(*_node, _channel->property, _rest);
}

// Without this, `Restore` would bring back the sprite of the skin before.
void ClipBinding::ChangeRestSprite(const Node& node, Sprite sprite) {
    if (_node.Get() == &node && _channel->property == ClipProperty::Sprite) _rest = sprite;
}

void ShowSprite(const Node& node, Sprite sprite) {
    if (auto* image = node.Get<Image>()) image->SetSprite(sprite);
    if (auto* renderer = node.Get<SpriteRenderer>()) renderer->SetSprite(sprite);
}

}  // namespace od
