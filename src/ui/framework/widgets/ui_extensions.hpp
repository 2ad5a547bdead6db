#pragma once

#include "app/sprites/sprite_database.hpp"
#include "engine/scene/node.hpp"

namespace od {

/// The margins of a stretched rectangle.
using StretchedDimension = Insets;

namespace UIExtensions {

// Each puts one edge that far inside its anchor and leaves the other edges where they are.
void SetLeft(Node& node, float left);
void SetTop(Node& node, float top);
void SetRight(Node& node, float right);
void SetBottom(Node& node, float bottom);

/// Both keep hue and value, do not clamp, and answer an opaque colour. Grey counts as red.
Color AddSaturation(Color color, float amount);
Color SetSaturation(Color color, float amount);

void ResetTransform(Node& node);

}  // namespace UIExtensions

namespace UIHelper {

const SpriteWithShadow& GetSpriteWithShadow(const AnyRewardData& rewardData);
/// A piece as the set that the player chose draws it; empty for an index beyond that set.
Sprite GetChosenPieceSprite(int index);
/// What a progressive event has the player collect, its pieces drawn from the chosen set.
SpriteWithShadow GetMissionSprite(ProgressiveEventMissionType missionType);

}  // namespace UIHelper

}  // namespace od
