/*
 * Moves single edges of a rectangle, adjusts the saturation of colours and picks the sprites for
 * rewards and missions. The four edge setters share SetEdge and differ in axis, end and sign, with
 * top and right negated because a margin counts inwards there. AddSaturation measures a colour and
 * leaves the rebuilding to SetSaturation. GetMissionSprite starts from the database's sprite and
 * may replace it through GetChosenPieceSprite.
 */
#include "ui/framework/widgets/ui_extensions.hpp"

#include "engine/scene/engine.hpp"
#include "gameplay/board_features.hpp"
#include "gameplay/pieces/game_piece_data.hpp"

namespace od {
namespace {

/// `end` is 0 for the left or bottom edge and 1 for the other; `offset` counts right or up from its anchor.
void SetEdge(Node& node, int axis, float end, float offset) {
    // The edge lies at position + size * (end - pivot), and `shift` is how far it must travel.
    // With size 100, pivot 0.5 and position 0, a left margin of 10 moves the edge from -50 by 60:
    // the size becomes 40 and the position 30, so the right edge stays at 50.
    Vec2 size = node.SizeDelta(), position = node.AnchoredPosition();
    const float pivot = node.Pivot()[axis];
    const float shift = offset - (position[axis] + size[axis] * (end - pivot));
    size[axis] += end == 0 ? -shift : shift;
    position[axis] += shift * (end == 0 ? 1 - pivot : pivot);
    node.SetSizeDelta(size).SetAnchoredPosition(position);
}

float Saturation(Color color) {
    // With a braced list minmax returns values, not references, so the pair outlives the list.
    const auto [least, value] = std::minmax({color.r, color.g, color.b});
    return value > 0 ? 1 - least / value : 0;
}

}  // namespace

void UIExtensions::SetLeft(Node& node, float left) {
    SetEdge(node, 0, 0, left);
}

void UIExtensions::SetTop(Node& node, float top) {
    SetEdge(node, 1, 1, -top);
}

void UIExtensions::SetRight(Node& node, float right) {
    SetEdge(node, 0, 1, -right);
}

void UIExtensions::SetBottom(Node& node, float bottom) {
    SetEdge(node, 1, 0, bottom);
}

Color UIExtensions::AddSaturation(Color color, float amount) {
    return SetSaturation(color, Saturation(color) + amount);
}

// Stretches the colour until its least channel is 0 and its greatest 1, then blends from white and
// scales back to the old value. (0.8, 0.4, 0.2) has the pure hue (1, 0.33, 0), and an amount of
// 0.5 gives (0.8, 0.53, 0.4). Without the test for equal channels, grey would divide by zero.
Color UIExtensions::SetSaturation(Color color, float amount) {
    const auto [least, value] = std::minmax({color.r, color.g, color.b});
    const Color pureHue = value > least ? (color - kWhite * least) * (1 / (value - least)) : Color{1, 0, 0};
    return (Lerp(kWhite, pureHue, amount) * value).WithAlpha(1);
}

void UIExtensions::ResetTransform(Node& node) {
    node.SetLocalScale(1).SetLocalPosition({}).SetLocalRotation(0);
}

const SpriteWithShadow& UIHelper::GetSpriteWithShadow(const AnyRewardData& rewardData) {
    // A reward that is not a chest has to be a consumable, since the line after this relies on it.
    if (const auto* chest = rewardData.AsChest()) return SpriteDatabase::Chest().GetSprite(chest->chestType);
    return SpriteDatabase::ConsumableItem().GetSprite(rewardData.AsConsumable()->itemType);
}

Sprite UIHelper::GetChosenPieceSprite(int index) {
    const auto& set = Use<GamePieceFactoryData>().GetContainer(Use<BoardFeatures>().currentSkinId());
    const GamePieceData* piece = set.GetPieceByIndex(index);
    return piece ? piece->sprite : Sprite();
}

SpriteWithShadow UIHelper::GetMissionSprite(ProgressiveEventMissionType missionType) {
    using enum ProgressiveEventMissionType;
    SpriteWithShadow drawn = SpriteDatabase::ProgressiveEventMission().GetSprite(missionType);
    // The types from Cherry to Pomegranate must stand in the order of the set's pieces, as the
    // distance from Cherry is the index. If the set has no such piece, the database's sprite
    // stays; its shadow stays either way.
    if (missionType >= Cherry && missionType <= Pomegranate) {
        if (Sprite piece = GetChosenPieceSprite(static_cast<int>(missionType) - static_cast<int>(Cherry)); piece) {
            drawn.sprite = std::move(piece);
        }
    }
    return drawn;
}

}  // namespace od
