#pragma once

#include <vector>

namespace od {

/// What a board had come to when it was failed or restarted.
struct LevelFailReport {
    /// In seconds.
    int levelTime = 0;
    std::vector<int> createdFruits;
    bool isWatermelonMerged = false;
    int score = 0;
};

/// Turns the game's signals into events for the analytics client.
class QorvmetricsEventHelper {
public:
    static void Initialize() {}
    static void Dispose() {}

    static void SendLevelFailEvent(const LevelFailReport& /*report*/) {}
};

}  // namespace od
