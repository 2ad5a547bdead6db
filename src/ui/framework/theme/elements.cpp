/*
 * Makes the basic pieces of a screen and the small groups built from them. AddBox gives a child a
 * fixed place and size and AddSheet stretches it over its parent; the other functions put images,
 * texts and layouts on such nodes. They return the part a caller is likeliest to go on setting,
 * and keep no state of their own.
 */
#include "ui/framework/theme/elements.hpp"

#include "engine/ui/scroll_rect.hpp"
#include "ui/framework/theme/idle_motion.hpp"

namespace od::theme {
namespace {

Image& AddImage(Node& parent, std::string name, Sprite sprite, ImageMode mode, const Box& box) {
    return AddBox(parent, std::move(name), box).Add<Image>(sprite, mode);
}

}  // namespace

Node& AddBox(Node& parent, std::string name, const Box& box) {
    return parent.AddChild(std::move(name)).Place(box.anchor, box.at, box.size);
}

Node& AddSheet(Node& parent, std::string name, Insets margins) {
    return parent.AddChild(std::move(name)).Stretch(margins);
}

Image& AddPicture(Node& parent, std::string name, Sprite sprite, const Box& box) {
    return AddImage(parent, std::move(name), sprite, ImageMode::Fit, box);
}

Image& AddSurface(Node& parent, std::string name, Sprite sprite, const Box& box) {
    return AddImage(parent, std::move(name), sprite, ImageMode::Sliced, box);
}

Image& AddStrip(Node& parent, std::string name, Sprite sprite, const Box& box) {
    return AddImage(parent, std::move(name), sprite, ImageMode::SlicedAcross, box);
}

Text& AddText(Node& parent, std::string name, const TextStyle& style, const Box& box, std::string term) {
    auto& text = AddBox(parent, std::move(name), box).Add<Text>(style);
    if (!term.empty()) text.SetTerm(std::move(term));
    return text;
}

Node& AddRow(Node& parent, std::string name, const Box& box, float spacing) {
    return AddBox(parent, std::move(name), box).Add<RowLayout>(LinearLayoutSettings{.spacing = spacing}).GetNode();
}

Node& AddColumn(Node& parent, std::string name, const Box& box, float spacing) {
    return AddBox(parent, std::move(name), box).Add<ColumnLayout>(LinearLayoutSettings{.spacing = spacing}).GetNode();
}

// The view stays at the size of `box` and masks what sticks out, while "content" starts with no
// height and is fitted to its rows. Three rows of 100 with a spacing of 10 and no padding make it
// 320 high. Its pivot is at the top, so added rows extend it downwards.
ScrollRect& AddScrollList(Node& parent, std::string name, const Box& box, float spacing, Insets padding) {
    Node& view = AddBox(parent, std::move(name), box);
    view.Add<RectMask>();
    Node& content = view.AddChild("content").SetPivot(anchor::kTop).StretchAcross(1, 0, 0);
    content.Add<ColumnLayout>(LinearLayoutSettings{.spacing = spacing, .padding = padding, .alignment = anchor::kTop});
    content.Add<ContentSizeFitter>(FitAxes::Height);
    return view.Add<ScrollRect>(content);
}

IconLabel AddIconLabel(Node& parent, std::string name, Sprite icon, const TextStyle& style, const Box& box) {
    // The icon is added before the label because the row follows the order of its children. The
    // label does not wrap, so it asks the row for the width of its whole line.
    Node& root = AddRow(parent, std::move(name), box, box.size.y * 0.12f);
    Image& picture = AddPicture(root, "icon", icon, {{}, Vec2::All(box.size.y)});
    return {root, picture, AddText(root, "label", Wrapped(style, false), {})};
}

IconLabel AddCounter(Node& parent, std::string name, Sprite icon, const Box& box) {
    const float height = box.size.y;
    Node& root = AddStrip(parent, std::move(name), "theme/pill", box).GetNode();
    // Placed by hand, with no row. On a pill 80 high the icon is 100 wide and centred 24 from the
    // left end, so it covers -26 to 74; the label begins at 80 and stops 24 before the right end.
    Image& picture = AddPicture(root, "icon", icon, {{height * 0.3f, 0}, Vec2::All(height * 1.25f), anchor::kLeft});
    Text& label = AddText(root, "label", Wrapped(Plain(height * 0.6f), false), {});
    label.GetNode().Stretch({height, 0, height * 0.3f, 0});
    return {root, picture, label};
}

Text& AddRibbon(Node& parent, std::string name, const Box& box, std::string term, Sprite ribbon) {
    // A strip scales with its height, so measures taken on the sprite must scale alike. At half
    // the sprite's height the title is 42 instead of 84 and its side margins 70 instead of 140.
    // The text size stops falling at kSmallestText.
    const float scale = box.size.y / ribbon.Size().y;
    Node& banner = AddStrip(parent, std::move(name), ribbon, box).GetNode();
    Text& title =
        AddText(banner, "title", Outlined(std::max(kTitleText.size * scale, kSmallestText)), {}, std::move(term));
    title.GetNode().StretchAcross(0.5f, 17 * scale, 120 * scale, 140 * scale);  // the band between the folded tails
    return title;
}

Text& AddBadge(Node& parent, std::string name) {
    constexpr float kDot = 64;
    Node& dot =
        AddStrip(parent, std::move(name), "theme/badge", {{-14, -14}, Vec2::All(kDot), anchor::kTopRight}).GetNode();
    // A longer count stretches the dot into a pill, away from its corner.
    dot.Add<RowLayout>(LinearLayoutSettings{.padding = {14, 0, 14, 0}});
    dot.Add<ContentSizeFitter>(FitAxes::Width);
    // Keeps a short count round: a digit 20 wide with 28 of padding asks for 48 but gets 64. A
    // text 60 wide makes a pill of 88.
    dot.Add<LayoutElement>().width.min = kDot;
    return AddText(dot, "count", {.size = 38, .minSize = kSmallestText}, {{}, {kDot, 56}});
}

Node& AddSunburst(Node& parent, std::string name, Vec2 at, float diameter, Color color) {
    Node& burst = AddBox(parent, std::move(name), {at, Vec2::All(diameter)});
    Image& rays = AddPicture(burst, "rays", "theme/rays", {{}, Vec2::All(diameter)});
    // Multiplies the alpha rather than replacing it, so a colour at 0.5 gives rays at 0.425 and a
    // glow at 0.35.
    rays.SetColor(color.WithAlpha(color.a * 0.85f));
    // The spin is on the rays alone; the returned node keeps its angle.
    rays.GetNode().Add<Spin>(-14.0f);
    AddPicture(burst, "glow", "theme/glow", {{}, Vec2::All(diameter * 0.9f)}).SetColor(color.WithAlpha(color.a * 0.7f));
    return burst;
}

Image& AddHero(Node& parent, std::string name, Sprite sprite, const Box& box, Color glow) {
    Node& root = AddBox(parent, std::move(name), box);
    // Stays outside "floating", so the rays do not bob with the picture. A picture of 400 x 300
    // gets a burst 640 across.
    AddSunburst(root, "sunburst", {}, std::max(box.size.x, box.size.y) * 1.6f, glow);
    // A node of its own for the Sway, which rewrites position and angle on every update. The
    // returned picture sits inside it and can be moved or turned without a clash.
    Node& floating = AddBox(root, "floating", {{}, box.size});
    floating.Add<Sway>(Sway::Settings{.offset = {0, 9}, .degrees = 1.5f});
    return AddPicture(floating, "picture", sprite, {{}, box.size});
}

}  // namespace od::theme
