/*
 * Passes work from any thread to the main thread through one queue guarded by a mutex. OnUpdate
 * empties the queue in order, and only the registered component does so. The queue lives outside
 * the component, so entries can be added before Create; destroying the registered component
 * discards what is left.
 */
#include "sdk/core/vireo_main_thread_dispatcher.hpp"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"

namespace od::sdk {
namespace {

// Atomic because IsAlive may be asked from a worker while the main thread sets or clears it.
std::atomic<VireoMainThreadDispatcher*> instance = nullptr;
// Held while a frame's entries run, so that a busy worker cannot keep the frame from ending.
std::recursive_mutex queueMutex;
std::deque<Action> queue;

}  // namespace

void VireoMainThreadDispatcher::Create() {
    if (!IsAlive()) Engine::Current().Root().AddChild("VireoMainThreadDispatcher").Add<VireoMainThreadDispatcher>();
}

bool VireoMainThreadDispatcher::IsAlive() {
    return instance != nullptr;
}

void VireoMainThreadDispatcher::Enqueue(Action action) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(action));
}

void VireoMainThreadDispatcher::Enqueue(Routine routine) {
    // The shared pointer keeps the closure copyable even if a Routine can only be moved.
    Enqueue([routine = std::make_shared<Routine>(std::move(routine))] { instance.load()->Start(std::move(*routine)); });
}

void VireoMainThreadDispatcher::Run(Routine routine) {
    if (!IsAlive()) return Enqueue(std::move(routine));
    instance.load()->Start(std::move(routine));
}

std::future<void> VireoMainThreadDispatcher::EnqueueAsync(Action action) {
    // A packaged_task cannot be copied, so the queued closure shares ownership of it, which also
    // keeps it alive after this method returns.
    const auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
    auto result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

VireoMainThreadDispatcher::~VireoMainThreadDispatcher() {
    // A duplicate that never registered must not clear the queue of the one in use.
    if (instance != this) return;
    const std::scoped_lock lock(queueMutex);
    instance = nullptr;
    queue.clear();
}

void VireoMainThreadDispatcher::OnCreate() {
    if (!IsAlive()) instance = this;
}

void VireoMainThreadDispatcher::OnUpdate() {
    if (instance != this) return;
    const std::scoped_lock lock(queueMutex);
    while (!queue.empty()) {
        // Taken off the queue before it runs, so entries it adds join the end and are reached by
        // this same loop; the recursive mutex lets it add them while the lock is held.
        const Action action = std::move(queue.front());
        queue.pop_front();
        RunLogged("an action queued for the main thread", action);
    }
}

}  // namespace od::sdk
