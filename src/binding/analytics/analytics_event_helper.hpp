#pragma once

namespace od {

/// Turns the game's signals into events for the SDK's analytics manager, and mirrors each to the analytics client.
class AnalyticsEventHelper {
public:
    static void Initialize();
    static void Dispose();
};

}  // namespace od
