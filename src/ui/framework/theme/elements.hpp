#pragma once

#include <string>

#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "ui/framework/theme/palette.hpp"

namespace od {
class ScrollRect;
}

/// The pieces that every screen is made of. Each `Add...` makes a named child of `parent`.
namespace od::theme {

/// Where a piece goes, in canvas pixels: its middle lies `at` an offset from the parent's `anchor` point.
struct Box {
    Vec2 at;
    Vec2 size;
    Vec2 anchor = anchor::kCenter;
};

Node& AddBox(Node& parent, std::string name, const Box& box);
/// Fills the parent.
Node& AddSheet(Node& parent, std::string name, Insets margins = {});

/// Undistorted, as large as fits.
Image& AddPicture(Node& parent, std::string name, Sprite sprite, const Box& box);
/// A nine-sliced ground: "theme/panel", "theme/inset", "theme/card", "theme/plank", "theme/bubble".
Image& AddSurface(Node& parent, std::string name, Sprite sprite, const Box& box);
/// A ground that scales with its height and stretches sideways: "theme/pill", "theme/ribbon".
Image& AddStrip(Node& parent, std::string name, Sprite sprite, const Box& box);
/// Without a term it is empty until given a text.
Text& AddText(Node& parent, std::string name, const TextStyle& style, const Box& box, std::string term = {});

/// Lines up the children that are added to it, centred. A text among them takes the room it needs.
Node& AddRow(Node& parent, std::string name, const Box& box, float spacing);
Node& AddColumn(Node& parent, std::string name, const Box& box, float spacing);
/// A masked list that scrolls up and down; add the rows to its `Content()`.
ScrollRect& AddScrollList(Node& parent, std::string name, const Box& box, float spacing, Insets padding = {});

struct IconLabel {
    Node& root;
    Image& icon;
    Text& label;
};
/// An icon as tall as the box and a text, centred together: a price, a reward, a time.
IconLabel AddIconLabel(Node& parent, std::string name, Sprite icon, const TextStyle& style, const Box& box);
/// A cream pill with an icon over its left end: an amount that the player holds.
IconLabel AddCounter(Node& parent, std::string name, Sprite icon, const Box& box);

/// A banner with a title on it.
Text& AddRibbon(Node& parent, std::string name, const Box& box, std::string term, Sprite ribbon = "theme/ribbon");
/// A red dot on the parent's upper right corner, for a count, which grows into a pill for a longer one. The text's
/// parent is the dot.
Text& AddBadge(Node& parent, std::string name);

/// Slowly turning rays over a soft glow, to go behind something precious.
Node& AddSunburst(Node& parent, std::string name, Vec2 at, float diameter, Color color = kGold);
/// A popup's large illustration, floating gently before a sunburst. `box` is the picture's.
Image& AddHero(Node& parent, std::string name, Sprite sprite, const Box& box, Color glow = kGold);

}  // namespace od::theme
