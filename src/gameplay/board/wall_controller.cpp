/*
 * Builds the static bodies that hold pieces in a box, all measured from the level rectangle in the
 * box's own coordinates. The layer given to a wall matters as much as its place: ground and side
 * walls end a piece's flight, while chute walls merely guide it. The round-bottomed box is the
 * closed box with extra slabs in its corners.
 */
#include "gameplay/board/wall_controller.hpp"

#include "engine/physics/body.hpp"
#include "gameplay/board/board_layout.hpp"

namespace od::WallController {
namespace {

using namespace board_layout;

constexpr float kThickness = 3;
constexpr float kLeft = kLevelRect.min.x;
constexpr float kRight = kLevelRect.Max().x;
constexpr float kFloor = kLevelRect.min.y;
constexpr float kTop = kLevelRect.Max().y;

Node& AddWall(Node& walls, Shape shape, int layer) {
    Node& wall = walls.AddChild("Wall");
    wall.SetLayer(layer);
    wall.Add<Body>(BodyType::Static, std::move(shape));
    return wall;
}

Node& AddBlock(Node& walls, Vec2 low, Vec2 high, int layer) {
    const Rect block = Rect::Between(low, high);
    // The node stays at the origin of its parent, and the offset lies in the shape.
    return AddWall(walls, BoxShape{block.size, block.Center()}, layer);
}

void AddSides(Node& walls, float bottom, float top, int layer) {
    AddBlock(walls, {kLeft - kThickness, bottom}, {kLeft, top}, layer);
    AddBlock(walls, {kRight, bottom}, {kRight + kThickness, top}, layer);
}

}  // namespace

Node& AddClosedWalls(Node& box) {
    Node& walls = box.AddChild("ClosedWalls");
    // Reaches under both side walls, from x = -6 to 6, so there is no gap at the corners.
    AddBlock(walls, {kLeft - kThickness, kFloor - kThickness}, {kRight + kThickness, kFloor}, board_layer::kGround);
    AddSides(walls, kFloor - kThickness, kTop, board_layer::kSideWall);
    // Above y = 4 the sides go on in the same planes up to 25, on the layer that flying pieces may
    // touch.
    AddSides(walls, kTop, kChuteTop, board_layer::kChuteWall);
    return walls;
}

Node& AddChuteWalls(Node& box, float depth) {
    Node& walls = box.AddChild("ChuteWalls");
    // With a depth of 10 the sides run from -14 to 25, and there is no floor between them.
    AddSides(walls, kFloor - depth, kChuteTop, board_layer::kChuteWall);
    return walls;
}

Node& AddUShapedWalls(Node& box) {
    constexpr float kCornerRadius = 2.5f;
    constexpr int kStepsPerCorner = 12;
    constexpr float kStepDegrees = 90.0f / kStepsPerCorner;
    Node& walls = AddClosedWalls(box);
    // Each corner is filled with slabs that lie along its arc, so it is as solid as the straight walls.
    const BoxShape slab{{kCornerRadius, kThickness}, {0, -kCornerRadius - kThickness / 2}};
    for (const float side : {-1.0f, 1.0f}) {
        // The arcs are centred at x = -0.5 and 0.5, y = -1.5. A slab's inner face lies 2.5 from
        // that centre, so it touches the arc.
        const Vec2 center(side * (kRight - kCornerRadius), kFloor + kCornerRadius);
        // Runs from 7.5 to 82.5 degrees. Steps 0 and 12 are left out, as the flat floor and the
        // side wall already lie there.
        for (int step = 1; step < kStepsPerCorner; ++step) {
            Node& wall = AddWall(walls, slab, board_layer::kGround);
            wall.SetLocalPosition(center).SetLocalRotation(side * kStepDegrees * static_cast<float>(step));
        }
    }
    return walls;
}

Node& AddLid(Node& box) {
    // Hangs on the box itself and not on a group of walls, so removing such a group leaves the
    // lid.
    return AddBlock(box, {kLeft - kThickness, kChuteTop}, {kRight + kThickness, kChuteTop + kThickness},
                    board_layer::kChuteWall);
}

}  // namespace od::WallController
