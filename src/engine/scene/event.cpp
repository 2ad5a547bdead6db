/*
 * Keeps listeners as shared activities and calls them in the order they were added. Ending a
 * listener leaves its entry in place, and the list is compacted only while no dispatch is walking
 * it.
 */
#include "engine/scene/event.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace od {

struct EventBase::Listeners {
    std::vector<std::shared_ptr<Activity>> list;
    int dispatchDepth = 0;

    /// A running dispatch walks the list by index, so ended listeners stay until it is over.
    void DropEnded() {
        if (dispatchDepth == 0) std::erase_if(list, [](const auto& listener) { return !listener->IsActive(); });
    }
};

bool EventBase::HasListeners() const {
    return _listeners && std::ranges::any_of(_listeners->list, &Activity::IsActive);
}

void EventBase::RemoveAllListeners() {
    if (!_listeners) return;
    for (const auto& listener : _listeners->list) listener->Cancel();
    _listeners->DropEnded();
}

void EventBase::Add(std::shared_ptr<Activity> listener) {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    // `Dispatch` does not compact, so ended listeners linger until the next `Add` or
    // `RemoveAllListeners` outside a dispatch.
    _listeners->DropEnded();
    _listeners->list.push_back(std::move(listener));
}

void EventBase::Dispatch(Invoker invoke, const void* call) const {
    const auto listeners = _listeners;  // a listener may destroy this event
    if (!listeners) return;
    ++listeners->dispatchDepth;
    // With three listeners at the start, one added meanwhile gets index 3 and is not reached.
    for (std::size_t index = 0, count = listeners->list.size(); index < count; ++index) {
        // Refers to the activity, not the vector slot, so it survives growth of the list.
        Activity& listener = *listeners->list[index];
        if (listener.IsActive()) RunLogged("a listener", [&] { invoke(listener, call); });
    }
    --listeners->dispatchDepth;
}

}  // namespace od
