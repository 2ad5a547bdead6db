#pragma once

#include <map>
#include <utility>

#include "engine/scene/component.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

/// What keeps pieces that rest against each other from buzzing.
struct HapticRemoteConfig {
    /// The least time between two pulses of one pair of objects, and the most pulses that the pair ever gets.
    OD_REMOTE_KEY_WITHIN(int, CollisionHapticIntervalMs, 0, sdk::kNoMost, 1500);
    OD_REMOTE_KEY_WITHIN(int, CollisionHapticMaxCount, 0, sdk::kNoMost, 3);
    /// The least speed of the striking piece.
    OD_REMOTE_KEY_WITHIN(float, CollisionHapticSpeedThreshold, 0, sdk::kNoMost, 0.5f);
};

/// The board's haptics: a pulse for each merge, and for pieces that strike something.
class FruitHapticController final : public Component, public Singleton<FruitHapticController> {
public:
    /// Hit pulses are off until they are enabled.
    void Prepare(int maxFruitIndex);
    void Dispose();

    /// The larger the piece, the stronger.
    void PlayMergeHaptic(int index) const;

    /// After that much real time.
    void EnableHitHapticsDelayed(float seconds);
    void DisableHitHaptics();
    /// The ids are those of the two nodes, in either order.
    void RequestHitHaptic(int firstId, int secondId, float speedSquared);
    /// Forgets every pair that the piece was in.
    void ClearEntriesForPiece(int id);

private:
    struct CollisionHapticEntry {
        double lastHapticTimeStamp = 0;
        int hapticsHappened = 0;

        bool IsReady() const;
    };

    Routine EnableAfter(float seconds);

    /// By the pair's ids, the lower first.
    std::map<std::pair<int, int>, CollisionHapticEntry> _hapticEntries;
    RoutineHandle _delayedEnable;
    int _maxFruitIndex = 1;
    bool _isHitHapticsEnabled = false;
};

}  // namespace od
