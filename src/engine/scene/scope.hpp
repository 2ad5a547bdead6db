#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/activity.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/routine.hpp"

namespace od {

class Tweener;

/// Owns subscriptions, routines, tweens and requests, and ends them when it ends, so that a callback may capture its
/// owner. Every component is one; a plain class derives from it or holds one. Main thread only.
class Scope : public Tracked {
public:
    ~Scope() override { Clear(); }

    /// `callback` takes all of the signal's arguments, or none.
    template <class S, class Callback>
    Subscription Listen(Callback callback) {
        return Listen(EventOf<S>(), std::move(callback));
    }
    template <class... Args, class Callback>
    Subscription Listen(Event<Args...>& event, Callback callback) {
        return Own(event.Subscribe(std::move(callback)));
    }

    /// Runs the routine's first step at once.
    RoutineHandle Start(Routine routine);
    /// Stops what `handle` refers to and puts the new routine there, before its first step.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    /// Makes tweens that belong to this scope; include "engine/tween/tween.hpp".
    Tweener Tweens();

    /// Wraps a callback that is handed to someone who may outlive this scope: it does nothing from then on.
    template <class Callback>
    auto Guard(Callback callback) {
        return [alive = Handle<Scope>(this), callback = std::move(callback)]<class... Args>(Args&&... args) {
            if (alive) callback(std::forward<Args>(args)...);
        };
    }

    ActivityHandle Own(const std::shared_ptr<Activity>& activity);
    /// What it owns of one kind and has not ended yet.
    std::vector<std::shared_ptr<Activity>> Owned(Activity::Kind kind) const;
    /// Ends everything it owns or guards; the scope can then be used again. Not for a component itself.
    void Clear();

private:
    std::vector<std::shared_ptr<Activity>> _activities;
};

}  // namespace od
