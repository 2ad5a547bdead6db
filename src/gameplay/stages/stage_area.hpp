#pragma once

#include "gameplay/board/box_controller.hpp"
#include "gameplay/stages/lock_controller.hpp"

namespace od {

/// One box of the staged level, with its walls, its floor of two doors and their lock.
class StageArea final : public Component {
public:
    explicit StageArea(const StageVisuals& visuals) : _visuals(visuals) {}
    void OnCreate() override;

    LockController& Lock() const { return *_lock; }
    /// The floor gives way and then swings wide, so that everything slides off it.
    void OpenDoor();

private:
    StageVisuals _visuals;
    Handle<BoxController> _box;
    Handle<Node> _controlWalls;
    Handle<LockController> _lock;
};

}  // namespace od
