#pragma once

#include "app/sprites/sprite_database.hpp"
#include "engine/ui/image.hpp"

namespace od {

/// An icon over its shadow, both filling the node.
class ImageWithShadowWidget final : public Component {
public:
    Image& Icon() const { return *_icon; }
    Image& Shadow() const { return *_shadow; }

    void Set(const SpriteWithShadow& sprites);
    /// Leaves the shadow as it is.
    void Set(Sprite sprite) { _icon->SetSprite(sprite); }
    /// On from the start.
    void SetPreserveAspectRatio(bool isPreserved);
    /// Only while the shadow is stretched both ways.
    void SetShadowRectMargins(Insets margins);

    void OnCreate() override;

private:
    Handle<Image> _shadow;
    Handle<Image> _icon;
};

}  // namespace od
