#include "ui/framework/queues/menu_process_queue.hpp"

#include <algorithm>

#include "app/common/app_log.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/core/enum_names.hpp"
#include "ui/framework/screens/screen_controller.hpp"
#include "ui/framework/screens/ui_frame.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"

namespace od {
namespace {

bool LocksInput(const MenuProcessData& process) {
    return process.priority != MenuProcessPriority::MenuRewards &&
           process.priority != MenuProcessPriority::UnblockedPopups;
}

bool IsSameRequest(const MenuProcessData& one, const MenuProcessData& other) {
    return !one.id.empty() && one.id == other.id && SameProperties(one.properties.get(), other.properties.get());
}

/// Whether the popup that a process shows has come up and waits for the player.
bool IsUp(const MenuProcessData& process) {
    const auto id = EnumFromName<ScreenId>(process.id);
    const auto* helper = UIFrameHelper::Instance();
    const auto* screen = id && helper ? helper->GetUIFrame().FindScreen(*id) : nullptr;
    return screen && screen->IsVisible();
}

}  // namespace

void MenuProcessQueueManager::OnCreate() {
    Listen<EnqueueMenuProcess>([this](const MenuProcessData& process) { Enqueue(process); });
    Listen<AppStateChanged>([this](AppState, AppState state) { SetInMenu(state == AppState::Menu); });
}

void MenuProcessQueueManager::Enqueue(const MenuProcessData& process) {
    // Enforcers are asked again at midnight and on every return to the menu: the first request keeps its place.
    if (IsOpenOrWaiting(process)) return;
    _processQueue.Enqueue(process);
    if (!_inMenu) return;
    if (LocksInput(process)) Send<BlockUserInput>(process.id, true);
    RunNextProcess();
}

void MenuProcessQueueManager::SetInMenu(bool inMenu) {
    // What waits holds its block only in the menu; elsewhere it would freeze the level.
    if (std::exchange(_inMenu, inMenu) != inMenu) {
        for (const MenuProcessData& process : std::vector(_processQueue.Items())) {
            if (LocksInput(process)) Send<BlockUserInput>(process.id, inMenu);
        }
    }
    if (inMenu) RunNextProcess();
}

bool MenuProcessQueueManager::IsOpenOrWaiting(const MenuProcessData& process) const {
    const auto same = [&process](const MenuProcessData& other) { return IsSameRequest(process, other); };
    const auto running = [&same](const std::optional<Running>& slot) { return slot && same(slot->process); };
    return running(_current) || running(_over) || std::ranges::any_of(_processQueue.Items(), same);
}

bool MenuProcessQueueManager::IsRewardForPopupUp() const {
    return _current && _current->process.priority != MenuProcessPriority::MenuRewards && IsUp(_current->process) &&
           !_processQueue.IsEmpty() && _processQueue.Peek().priority == MenuProcessPriority::MenuRewards;
}

void MenuProcessQueueManager::RunNextProcess() {
    // What is presented over the popup on show ends before anything else begins.
    if (_over) return;
    if (_current) {
        // A prize won in a popup that the queue opened is presented at once, as in one that the player opened by its
        // button: it does not wait for that popup to close.
        if (_inMenu && IsRewardForPopupUp()) Start(_over);
        return;
    }
    if (_processQueue.IsEmpty()) return Send<ForceResetBlockUserInput>();
    if (_inMenu) Start(_current);
}

void MenuProcessQueueManager::Start(std::optional<Running>& slot) {
    const MenuProcessData process = _processQueue.Dequeue();
    slot = Running{process, ++_serial};
    const Action complete = Guard([this, &slot, serial = _serial, id = process.id, holdsBlock = LocksInput(process)] {
        if (!slot || slot->serial != serial) return;
        slot.reset();
        if (holdsBlock) Send<BlockUserInput>(id, false);
        RunNextProcess();
    });
    try {
        process.execute(complete);
    } catch (const std::exception& error) {
        AppLog::Error(error.what());
        complete();
    }
}

}  // namespace od
