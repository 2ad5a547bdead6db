#pragma once

#include "engine/scene/node.hpp"

namespace od::WallController {

// The unseen bodies of a box, each set as a child of the node at the box's origin. Straight walls are thick, so that
// no piece can be squeezed through one, and go on far above the box.

/// The floor and both sides.
Node& AddClosedWalls(Node& box);
/// The sides alone, going `depth` below the floor, on a layer that does not end a piece's flight.
Node& AddChuteWalls(Node& box, float depth);
/// A floor with round corners, and both sides.
Node& AddUShapedWalls(Node& box);
/// Closes the top of the walls.
Node& AddLid(Node& box);

}  // namespace od::WallController
