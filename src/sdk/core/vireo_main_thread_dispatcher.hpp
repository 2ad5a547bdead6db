#pragma once

#include <future>

#include "engine/scene/component.hpp"

namespace od::sdk {

/// Runs work from any thread in the main thread's next update, in the order it was queued. Work that a running entry
/// queues follows in the same frame; work queued before the component exists waits for it.
class VireoMainThreadDispatcher final : public Component {
public:
    /// Adds the component to the scene unless it is there. Main thread only.
    static void Create();
    static bool IsAlive();

    static void Enqueue(Action action);
    /// The routine belongs to the dispatcher once it has started.
    static void Enqueue(Routine routine);
    /// Like `Enqueue`, but with the first step at once if the component exists. Main thread only.
    static void Run(Routine routine);
    /// The future carries the action's exception, if it throws one.
    static std::future<void> EnqueueAsync(Action action);

    ~VireoMainThreadDispatcher() override;
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace od::sdk
