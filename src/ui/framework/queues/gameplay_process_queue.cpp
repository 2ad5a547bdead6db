/*
 * Runs queued processes as a chain in which the completion of one starts the next until the queue
 * is empty. A run begins on a signal, or on an enqueue while autoplay is on and nothing is busy.
 * Reaching the menu, or gameplay with nothing busy, empties the queue by executing what waits in
 * instant mode.
 */
#include "ui/framework/queues/gameplay_process_queue.hpp"

#include "app/common/app_log.hpp"
#include "engine/core/log.hpp"

namespace od {
namespace {

bool Accumulates(const GameplayProcessData& process) {
    return process.priority == GameplayProcessPriority::SimpleNotification ||
           process.priority == GameplayProcessPriority::RewardNotification;
}

void ExecuteInstantly(const GameplayProcessData& process) {
    RunLogged(process.id, [&process] { process.execute(true, [] {}); });
}

}  // namespace

void GameplayProcessQueueManager::OnCreate() {
    Listen<EnqueueGameplayProcess>([this](const GameplayProcessData& process) { Enqueue(process); });
    Listen<RunGameplayProcess>([this] { Run(); });
    Listen<StopGameplayProcess>([this] { _autoPlay = false; });
    Listen<AppStateChanged>([this](AppState, AppState state) { OnAppStateChanged(state); });
}

void GameplayProcessQueueManager::Enqueue(const GameplayProcessData& process) {
    if (!Accumulates(process)) {
        _processQueue.RemoveFirst([&process](const GameplayProcessData& waiting) { return waiting.id == process.id; });
    }
    if (_inMenu) return ExecuteInstantly(process);
    _processQueue.Enqueue(process);
    if (_autoPlay && !_isBusy) Run();
}

void GameplayProcessQueueManager::Run() {
    _autoPlay = true;
    // The board comes to rest again and again while a popup is open: the next one waits for that one to close.
    if (_isBusy || _processQueue.IsEmpty()) return;
    Send<GameplayProcessStarted>();
    RunNextProcess();
}

void GameplayProcessQueueManager::RunNextProcess() {
    // Set before the process executes, so that one enqueued from inside it waits its turn.
    _isBusy = !_processQueue.IsEmpty();
    if (!_isBusy) return;

    const GameplayProcessData process = _processQueue.Dequeue();
    // Each process gets a flag of its own, which its completion clears on the first call. A second
    // call, or one made after a flush, finds false and starts nothing.
    _lastIsAwaited = std::make_shared<bool>(true);
    const Action complete = Guard([this, isAwaited = _lastIsAwaited] {
        if (!std::exchange(*isAwaited, false)) return;
        *_lastIsAwaited = false;
        RunNextProcess();
    });
    try {
        process.execute(false, complete);
    } catch (const std::exception& error) {
        AppLog::Error(error.what());
        // Keeps the queue moving after a failure; if the process completed before it threw, this
        // call does nothing.
        complete();
    }
}

void GameplayProcessQueueManager::OnAppStateChanged(AppState state) {
    _inMenu = state == AppState::Menu;
    _autoPlay = state == AppState::Gameplay;
    if (_inMenu || (_autoPlay && !_isBusy)) Flush();
}

void GameplayProcessQueueManager::Flush() {
    *_lastIsAwaited = false;
    Send<GameplayProcessCleared>();
    while (!_processQueue.IsEmpty()) ExecuteInstantly(_processQueue.Dequeue());
    // The completion of a process cut off here is ignored and cannot clear this; left true, it
    // would keep later runs from starting.
    _isBusy = false;
}

}  // namespace od
