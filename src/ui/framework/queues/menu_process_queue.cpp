#include "ui/framework/queues/menu_process_queue.hpp"

#include <algorithm>

#include "app/common/app_log.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/ui_signals.hpp"

namespace od {
namespace {

bool LocksInput(const MenuProcessData& process) {
    return process.priority != MenuProcessPriority::MenuRewards &&
           process.priority != MenuProcessPriority::UnblockedPopups;
}

bool IsSameRequest(const MenuProcessData& one, const MenuProcessData& other) {
    return !one.id.empty() && one.id == other.id && one.properties == other.properties;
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
    if (!_isBusy) RunNextProcess();
}

void MenuProcessQueueManager::SetInMenu(bool inMenu) {
    // What waits holds its block only in the menu; elsewhere it would freeze the level.
    if (std::exchange(_inMenu, inMenu) != inMenu) {
        for (const MenuProcessData& process : std::vector(_processQueue.Items())) {
            if (LocksInput(process)) Send<BlockUserInput>(process.id, inMenu);
        }
    }
    if (inMenu && !_isBusy) RunNextProcess();
}

bool MenuProcessQueueManager::IsOpenOrWaiting(const MenuProcessData& process) const {
    const auto same = [&process](const MenuProcessData& other) { return IsSameRequest(process, other); };
    return (_current && same(*_current)) || std::ranges::any_of(_processQueue.Items(), same);
}

void MenuProcessQueueManager::RunNextProcess() {
    _isBusy = _inMenu && !_processQueue.IsEmpty();
    if (_processQueue.IsEmpty()) return Send<ForceResetBlockUserInput>();
    if (!_inMenu) return;

    const MenuProcessData process = _processQueue.Dequeue();
    _current = process;
    const Action complete = Guard([this, turn = _turn, id = process.id, holdsBlock = LocksInput(process)] {
        if (turn != _turn) return;
        ++_turn;
        _current.reset();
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
