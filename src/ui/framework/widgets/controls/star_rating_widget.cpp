/*
 * Builds a row of toggles and keeps the rating as the index of the last lit star, with -1 for
 * none. A tap updates the lights first, then reports the rating, and animates only the stars that
 * were newly lit.
 */
#include "ui/framework/widgets/controls/star_rating_widget.hpp"

#include <fmt/core.h>

#include "ui/framework/theme/elements.hpp"

namespace od {
namespace {

constexpr int kStarCount = 5;
constexpr float kStarAnimSeconds = 0.15f;
constexpr float kFinishDelaySeconds = 0.5f;

}  // namespace

void StarRatingWidget::OnCreate() {
    const Vec2 size = Vec2::All(std::min(GetNode().Size().x / kStarCount, GetNode().Size().y));
    for (int index = 0; index < kStarCount; ++index) {
        // Anchors sit in the middle of five equal columns: 0.1, 0.3, 0.5, 0.7 and 0.9 of the
        // width.
        const Vec2 place{(static_cast<float>(index) + 0.5f) / kStarCount, 0.5f};
        const auto name = fmt::format("star{}", index + 1);
        Node& node = theme::AddPicture(GetNode(), name, "icons/star_empty", {{}, size, place}).GetNode();
        Image& lit = theme::AddPicture(node, "lit", "items/star", {{}, size * 1.04f});
        auto& star = node.Add<CustomToggle>();
        star.SetGraphic(&lit);
        Listen(star.OnValueChanged(), [this, index] { OnStarTapped(index); });
        _stars.emplace_back(star);
    }
}

void StarRatingWidget::Reset() {
    Tweens().KillAll();
    LightUpTo(-1);
}

void StarRatingWidget::OnStarTapped(int index) {
    const int previous = _currentIndex;
    LightUpTo(index == previous ? -1 : index);
    OnRatingChanged.Raise(index == previous ? -1 : index + 1);
    // Going from index 1 to 3 pops in 2 and 3; a lower or repeated tap animates nothing.
    if (index > previous) PopIn(previous + 1, index);
}

void StarRatingWidget::LightUpTo(int index) {
    _currentIndex = index;
    for (int position = 0; const auto& star : _stars) star->SetIsOn(position++ <= index, true);
}

void StarRatingWidget::PopIn(int first, int last) {
    OnRatingAnimStart.Raise();
    Tween pop;
    for (int index = first; index <= last; ++index) {
        Node& lit = _stars[static_cast<std::size_t>(index)]->GetGraphic()->GetNode().SetLocalScale(0);
        // The delay follows the star's place in the row, not its place in this batch: index 4
        // waits 0.3 seconds even when it pops in alone.
        const float delay = kStarAnimSeconds * static_cast<float>(index) / 2;
        pop = Tweens().Scale(lit, 1, kStarAnimSeconds).Ease(Ease::OutBack).Delay(delay);
    }
    // The last tween has the longest delay and the same length as the others, so its end is the
    // end of them all.
    pop.OnComplete(
        [this] { Tweens().DelayedCall(kFinishDelaySeconds, [this] { OnRatingAnimFinish.Raise(); }).Unscaled(); });
}

}  // namespace od
