/*
 * Provides two bars on the same track. ProgressBar builds its groove, fill and label in OnCreate
 * and sizes the fill through its anchors in SetFill, which ShowCount also uses; AddFilledBar makes
 * only a fill image for other code to drive.
 */
#include "ui/framework/theme/progress_bar.hpp"

#include <fmt/core.h>

#include "ui/framework/widgets/images/sliced_images.hpp"

namespace od::theme {

void ProgressBar::OnCreate() {
    const float height = GetNode().Size().y;
    Node& groove = AddSheet(GetNode(), "groove", Insets::All(height / 8));
    _fillNode = AddSheet(groove, "fill").SetPivot(anchor::kLeft);
    _fillNode->Add<Image>(_fillSprite, ImageMode::SlicedAcross);
    _label = AddSheet(GetNode(), "label").Add<Text>(Outlined(std::max(height * 0.6f, kSmallestText)));
    // Needs the fill node made above, and hides it until there is progress.
    SetFill(0);
}

void ProgressBar::SetFill(float fill) {
    _fill = std::isnan(fill) ? 0 : Clamp01(fill);
    // The least fill is a round dot, and the rest of the groove is shared out evenly.
    const float dot = _fillNode->Size().y;
    // In a groove of 300 x 40 a fill of 0.5 is 150 from the anchors plus 20, so 170: the dot of 40
    // and half of the remaining 260. At 0 the dot would still show, so the node is hidden.
    _fillNode->SetAnchors({0, 0}, {_fill, 1}).SetSizeDelta({dot * (1 - _fill), 0}).SetActive(_fill > 0);
}

void ProgressBar::ShowCount(std::int64_t count, std::int64_t target) {
    // A target of zero or less counts as reached. A count beyond the target fills the bar, but the
    // label still shows it, as in "7/5".
    SetFill(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1);
    _label->SetText(fmt::format("{}/{}", count, target));
}

ProgressBar& AddProgressBar(Node& parent, std::string name, const Box& box, Sprite fill) {
    return AddStrip(parent, std::move(name), "theme/bar_track", box).GetNode().Add<ProgressBar>(fill);
}

Image& AddFilledBar(Node& parent, std::string name, const Box& box, Sprite fill) {
    Node& track = AddStrip(parent, std::move(name), "theme/bar_track", box).GetNode();
    auto& image = AddSheet(track, "fill", Insets::All(box.size.y / 8)).Add<SlicedFilledImage>(fill);
    // Scales the sprite's borders to the height of the fill, so the ends keep their shape.
    image.SetBorderScale(image.GetNode().Size().y / fill.Size().y);
    image.SetFillAmount(0);
    return image;
}

}  // namespace od::theme
