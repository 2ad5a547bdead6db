#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/common/priority_queue.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// A popup or notification that a level shows; send it with `EnqueueGameplayProcess`.
struct GameplayProcessData {
    /// A newer process replaces a waiting one of the same id, unless it is a simple or reward notification.
    std::string id;
    GameplayProcessPriority priority = GameplayProcessPriority::None;
    /// The queue waits until `complete` is called; later calls do nothing. With `isInstant` there is no level to show
    /// it in, and nobody waits.
    std::function<void(bool isInstant, Action complete)> execute;

    bool operator<(const GameplayProcessData& other) const { return priority < other.priority; }
};

/// Runs a level's processes one at a time, starting only while the board is at rest. Leaving the level flushes it.
class GameplayProcessQueueManager final : public Component {
public:
    void OnCreate() override;

private:
    void Enqueue(const GameplayProcessData& process);
    /// Lets processes start while the board is at rest; one that is still running is waited for.
    void Run();
    void RunNextProcess();
    void OnAppStateChanged(AppState state);
    void Flush();

    PriorityQueue<GameplayProcessData> _processQueue;
    /// Whether the completion of the process last dequeued still moves the queue on.
    std::shared_ptr<bool> _lastIsAwaited = std::make_shared<bool>(false);
    bool _isBusy = false;
    bool _autoPlay = false;
    bool _inMenu = false;
};

}  // namespace od
