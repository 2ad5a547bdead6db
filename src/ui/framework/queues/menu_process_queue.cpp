#include "ui/framework/queues/menu_process_queue.hpp"

#include "app/common/app_log.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/ui_signals.hpp"

namespace od {
namespace {

bool LocksInput(const MenuProcessData& process) {
    return process.priority != MenuProcessPriority::MenuRewards &&
           process.priority != MenuProcessPriority::UnblockedPopups;
}

}  // namespace

void MenuProcessQueueManager::OnCreate() {
    Listen<EnqueueMenuProcess>([this](const MenuProcessData& process) { Enqueue(process); });
    Listen<AppStateChanged>([this](AppState, AppState state) { SetInMenu(state == AppState::Menu); });
}

void MenuProcessQueueManager::Enqueue(const MenuProcessData& process) {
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

void MenuProcessQueueManager::RunNextProcess() {
    _isBusy = _inMenu && !_processQueue.IsEmpty();
    if (_processQueue.IsEmpty()) return Send<ForceResetBlockUserInput>();
    if (!_inMenu) return;

    const MenuProcessData process = _processQueue.Dequeue();
    const Action complete = Guard([this, turn = _turn, id = process.id, holdsBlock = LocksInput(process)] {
        if (turn != _turn) return;
        ++_turn;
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
