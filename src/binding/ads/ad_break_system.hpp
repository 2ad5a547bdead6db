#pragma once

#include "app/manager.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// Paces the advert breaks of a running level: sends `AdBreakStarted`, and a moment later `AdBreakShow`.
class AdBreakSystem final : public Component, public IManager {
public:
    void OnCreate() override;
    /// Puts the defaults in place of times that would have the breaks follow one another.
    void OnRemoteConfigLoaded() override;

    /// A timer that was stopped keeps its place in the cycle, and counts the wait it was in as over.
    void StartSystem();
    void StopSystem() { _timer.Stop(); }

private:
    enum class Step { Rest, Announce, Show };

    Routine RunTimer();

    Step _next = Step::Rest;
    RoutineHandle _timer;
};

}  // namespace od
