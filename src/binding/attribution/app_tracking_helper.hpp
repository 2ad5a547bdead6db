#pragma once

#include "engine/scene/component.hpp"

namespace od {

/// Tells attribution of the early milestones of play. Each total passes a number only once, so each is sent once.
class AppTrackingHelper final : public Component {
public:
    static void SendWatermelonReachedEvent(int count);
    static void SendTwoWatermelonMergeEvent(int count);
    static void SendLevelCompletedEvent(int level);
    /// In seconds of all play.
    static void SendGamePlayTimeEvent(int playTime);

    void OnCreate() override;
};

}  // namespace od
