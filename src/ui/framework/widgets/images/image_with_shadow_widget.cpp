/*
 * Shows an icon and its shadow as two stretched child images, which OnCreate must have made before
 * any setter is called.
 */
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"

namespace od {

void ImageWithShadowWidget::OnCreate() {
    _shadow = GetNode().AddChild("shadow").Stretch().Add<Image>(Sprite(), ImageMode::Fit);
    _icon = GetNode().AddChild("icon").Stretch().Add<Image>(Sprite(), ImageMode::Fit);
}

void ImageWithShadowWidget::Set(const SpriteWithShadow& sprites) {
    _icon->SetSprite(sprites.sprite);
    _shadow->SetSprite(sprites.shadow);
    // Without a shadow sprite the image is switched off, and a later set that has one switches it
    // on again.
    _shadow->SetEnabled(static_cast<bool>(sprites.shadow));
}

void ImageWithShadowWidget::SetPreserveAspectRatio(bool isPreserved) {
    for (Image* image : {&Icon(), &Shadow()}) image->SetMode(isPreserved ? ImageMode::Fit : ImageMode::Stretch);
}

void ImageWithShadowWidget::SetShadowRectMargins(Insets margins) {
    Node& node = _shadow->GetNode();
    const Vec2 min = node.AnchorMin(), max = node.AnchorMax();
    // Margins apply only when the shadow stretches along both axes; otherwise the call changes
    // nothing. The anchors are read beforehand and put back after Stretch, so a custom stretch
    // area survives.
    if (!Approximately(min.x, max.x) && !Approximately(min.y, max.y)) node.Stretch(margins).SetAnchors(min, max);
}

}  // namespace od
