#include "app/saves/save_manager_helper.hpp"

#include <algorithm>

#include "app/signals/app_signals.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od {

void SaveManagerHelper::OnCreate() {
    Listen<SaveDataChanged>([this](std::type_index type) { OnSaveDataChanged(type); });
}

void SaveManagerHelper::OnSaveDataChanged(std::type_index type) {
    if (std::ranges::find(_waiting, type) == _waiting.end()) _waiting.push_back(type);
    if (!_saving.IsActive()) _saving = Start(SaveClassRoutine());
}

Routine SaveManagerHelper::SaveClassRoutine() {
    // The list is taken before writing: a class announced by a save itself waits for the next frame's end, which
    // waiting again from within this one's means.
    do {
        co_await EndOfFrame();
        sdk::SaveManager::SaveClasses(std::exchange(_waiting, {}));
    } while (!_waiting.empty());
}

}  // namespace od
