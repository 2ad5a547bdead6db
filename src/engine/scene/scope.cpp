/*
 * Ties routines and other activities to a scope: a routine goes to the current engine's scheduler,
 * the scope keeps a shared pointer to it, and clearing cancels what is kept.
 */
#include "engine/scene/scope.hpp"

#include "engine/scene/engine.hpp"

namespace od {

RoutineHandle Scope::Start(Routine routine) {
    RoutineHandle handle;
    Restart(handle, std::move(routine));
    return handle;
}

void Scope::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    const auto added = Engine::Current().Routines().Add(std::move(routine));
    handle = Own(added);
    RoutineScheduler::RunFirstStep(*added);
}

void Scope::StopAllRoutines() {
    // `Owned` returns a copy, so a cancellation may change `_activities` during this loop.
    for (const auto& routine : Owned(Activity::Kind::Routine)) routine->Cancel();
}

ActivityHandle Scope::Own(const std::shared_ptr<Activity>& activity) {
    if (IsRetired()) {
        activity->Cancel();
        return {};
    }
    // Ended activities are swept out only when the next one would make the vector grow.
    if (_activities.size() == _activities.capacity()) {
        std::erase_if(_activities, [](const auto& owned) { return !owned->IsActive(); });
    }
    _activities.push_back(activity);
    return ActivityHandle(activity);
}

std::vector<std::shared_ptr<Activity>> Scope::Owned(Activity::Kind kind) const {
    std::vector<std::shared_ptr<Activity>> found;
    for (const auto& activity : _activities) {
        if (activity->IsActive() && activity->GetKind() == kind) found.push_back(activity);
    }
    return found;
}

void Scope::Clear() {
    ExpireHandles();
    // The member is emptied first, so whatever a cancellation adds lands in a new list.
    for (const auto& activity : std::exchange(_activities, {})) activity->Cancel();
}

}  // namespace od
