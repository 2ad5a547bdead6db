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
    co_await EndOfFrame();
    while (!_waiting.empty()) {
        const std::type_index type = _waiting.front();
        _waiting.erase(_waiting.begin());
        sdk::SaveManager::SaveClass(type);
    }
}

}  // namespace od
