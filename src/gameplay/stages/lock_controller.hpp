#pragma once

#include "app/signals/ui_signals.hpp"
#include "engine/scene/node.hpp"

namespace od {

class SpriteRenderer;

/// The padlock on a box's doors. Its window shows the piece that opens it.
class LockController final : public Component {
public:
    LockController(Sprite lockSprite, Sprite brokenSprite) : _lockSprite(lockSprite), _brokenSprite(brokenSprite) {}
    void OnCreate() override;

    /// Shows the lock with this piece in it.
    void Lock(const PieceVisuals& piece);
    /// Bursts it.
    void Unlock();
    /// For a box that has no lock: neither of the above does anything from now on.
    void Disable();
    Vec2 LockItemPosition() const { return GetNode().Position(); }

private:
    Sprite _lockSprite;
    Sprite _brokenSprite;
    Handle<Node> _lockObject;
    Handle<SpriteRenderer> _item;
    Handle<SpriteRenderer> _itemFace;
    bool _isDisabled = false;
};

}  // namespace od
