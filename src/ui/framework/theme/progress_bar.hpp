#pragma once

#include "ui/framework/theme/elements.hpp"

namespace od::theme {

/// A sunken track with a glossy fill that keeps its round ends, and a label over both.
class ProgressBar final : public Component {
public:
    /// `fill` is "theme/bar_fill_green", "..._gold" or "..._blue".
    explicit ProgressBar(Sprite fill) : _fillSprite(fill) {}

    /// 0..1; tween it with `Tweens().Property(bar, &ProgressBar::Fill, &ProgressBar::SetFill, ...)`.
    float Fill() const { return _fill; }
    void SetFill(float fill);
    Text& Label() const { return *_label; }
    /// Fills it to `count` of `target` and says so on the label.
    void ShowCount(std::int64_t count, std::int64_t target);

    void OnCreate() override;

private:
    Sprite _fillSprite;
    Handle<Node> _fillNode;
    Handle<Text> _label;
    float _fill = 0;
};

ProgressBar& AddProgressBar(Node& parent, std::string name, const Box& box, Sprite fill = "theme/bar_fill_green");
/// The same track with an empty fill image in it, for the widgets that drive one themselves.
Image& AddFilledBar(Node& parent, std::string name, const Box& box, Sprite fill = "theme/bar_fill_green");

}  // namespace od::theme
