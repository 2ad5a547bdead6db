#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/common/priority_queue.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

/// Lower runs first. All but `MenuRewards` and `UnblockedPopups` lock the menu from their enqueue to their end.
enum class MenuProcessPriority {
    None = 0,
    MenuRewards = 10,
    ChestPopup = 15,
    DailyRewardPopup = 20,
    WheelPopup = 25,
    LimitedOfferPopup = 26,
    Popups = 100,
    UnblockedPopups = 110,
};

/// One thing that the menu shows; send it with `EnqueueMenuProcess`.
struct MenuProcessData {
    /// Names its input block. While one of an id is open or waits, another of that id and `properties` is dropped;
    /// one without an id is always queued.
    std::string id;
    MenuProcessPriority priority = MenuProcessPriority::None;
    /// The queue waits until `complete` is called; later calls do nothing.
    std::function<void(Action complete)> execute;
    /// What the screen opens with, if anything: requests with other properties show other things.
    WindowPropertiesPtr properties;

    bool operator<(const MenuProcessData& other) const { return priority < other.priority; }
};

/// Runs the menu's processes one at a time. What has not begun when the menu is left waits for the return.
class MenuProcessQueueManager final : public Component {
public:
    void OnCreate() override;

private:
    void Enqueue(const MenuProcessData& process);
    void SetInMenu(bool inMenu);
    bool IsOpenOrWaiting(const MenuProcessData& process) const;
    void RunNextProcess();

    PriorityQueue<MenuProcessData> _processQueue;
    /// The process that runs now, if any.
    std::optional<MenuProcessData> _current;
    /// Counts the completions, so that a second one of the same process is known.
    int _turn = 0;
    bool _isBusy = false;
    bool _inMenu = false;
};

}  // namespace od
