#pragma once

#include "engine/scene/component.hpp"

namespace od {

/// The board's haptics: a pulse for each merge, and for pieces that strike something.
class FruitHapticController final : public Component, public Singleton<FruitHapticController> {
public:
    void Prepare(int maxFruitIndex) { _maxFruitIndex = maxFruitIndex; }
    void PlayMergeHaptic(int index) const;

    void EnableHitHapticsDelayed(float /*seconds*/) {}
    /// The ids are those of the two nodes.
    void RequestHitHaptic(int /*firstId*/, int /*secondId*/, float /*speedSquared*/) {}
    void ClearEntriesForPiece(int /*id*/) {}
    void Dispose() {}

private:
    int _maxFruitIndex = 1;
};

}  // namespace od
