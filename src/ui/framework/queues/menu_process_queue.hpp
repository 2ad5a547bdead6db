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

/// Runs the menu's processes one at a time. What has not begun when the menu is left waits for the return. The one
/// exception: rewards granted while a popup that it opened waits for the player are presented over that popup.
class MenuProcessQueueManager final : public Component {
public:
    void OnCreate() override;

private:
    struct Running {
        MenuProcessData process;
        /// Tells a second completion of the same process from that of a later one.
        int serial = 0;
    };

    void Enqueue(const MenuProcessData& process);
    void SetInMenu(bool inMenu);
    bool IsOpenOrWaiting(const MenuProcessData& process) const;
    bool IsRewardForPopupUp() const;
    void RunNextProcess();
    void Start(std::optional<Running>& slot);

    PriorityQueue<MenuProcessData> _processQueue;
    /// The process that runs now, if any.
    std::optional<Running> _current;
    /// A reward presented over the popup of `_current`.
    std::optional<Running> _over;
    int _serial = 0;
    bool _inMenu = false;
};

}  // namespace od
