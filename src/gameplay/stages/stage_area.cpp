/*
 * Assembles a box with closed walls and a lock below its floor, and later opens that floor.
 * `OpenDoor` swaps the closed walls for chute walls and gives each hinge a solid door that swings
 * in two tweens, 1.2 seconds in all.
 */
#include "gameplay/stages/stage_area.hpp"

#include "engine/physics/body.hpp"
#include "engine/tween/tween.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/board/wall_controller.hpp"
#include "gameplay/stages/stage_controller.hpp"

namespace od {
namespace {

using board_layout::kBoxRect;

constexpr Vec2 kDoorSize{kBoxRect.size.x / 2, 0.42f};
constexpr float kDoorRotationAngle = 30;
constexpr float kDoorOpenSeconds = 0.5f;
/// Flush with the walls, so that no pile can wedge between the doors.
constexpr float kCleanRotationAngle = 90;
constexpr float kCleanSeconds = 0.7f;
constexpr Vec2 kLockOffset{0, -0.42f};

}  // namespace

void StageArea::OnCreate() {
    Node& area = GetNode();
    _box = area.Add<BoxController>(_visuals);
    _controlWalls = WallController::AddClosedWalls(area);
    Node& lock = area.AddChild("Lock").SetLocalPosition(kBoxRect.At(anchor::kBottom) + kLockOffset);
    _lock = lock.Add<LockController>(_visuals.lockVisual, _visuals.lockBrokenVisual);
}

void StageArea::OpenDoor() {
    _controlWalls->SetActive(false);
    // The chute spans the distance between two boxes less the level's height.
    WallController::AddChuteWalls(GetNode(), StageController::kStageYOffset - board_layout::kLevelRect.size.y);
    for (const auto& hinge : _box->DoorHinges()) {
        // 1 for a hinge on the left, -1 on the right. It shifts the door's shape half a width
        // towards the middle and turns the left door to -30 and then -90, the right one to 30 and
        // 90.
        const float inwards = hinge->LocalPosition().x < 0 ? 1 : -1;
        Node& door = hinge->AddChild("DoorWall");
        door.SetLayer(board_layer::kDoor);
        door.Add<Body>(BodyType::Kinematic, BoxShape{kDoorSize, kDoorSize * Vec2(inwards, -1) / 2});
        Tweens()
            .Sequence()
            .Append(Tweens().Rotate(*hinge, -inwards * kDoorRotationAngle, kDoorOpenSeconds).Ease(Ease::InQuad))
            .Append(Tweens().Rotate(*hinge, -inwards * kCleanRotationAngle, kCleanSeconds).Ease(Ease::Linear));
    }
}

}  // namespace od
