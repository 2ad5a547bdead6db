#include "app/saves/save_manager_helper.hpp"

#include "app/signals/app_signals.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od {

void SaveManagerHelper::OnCreate() {
    // A class announced by a save itself waits for the next frame's end.
    Listen<SaveDataChanged>([](std::type_index type) { sdk::SaveManager::SaveClassAtFrameEnd(type); });
}

}  // namespace od
