/*
 * Builds the orchard picture and keeps its dusk look in step with the dark mode setting; the
 * component then shows it behind a level by following the app state.
 */
#include "ui/screens/gameplay/gameplay_backdrop.hpp"

#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/framework/theme/backdrop.hpp"

namespace od {

Node& AddOrchardBackdrop(Node& parent) {
    theme::Backdrop& backdrop = theme::AddBackdrop(parent);
    backdrop.SetDusk(GlobalSaveData::IsDarkModeEnabled);
    // The setting is read once above; later changes arrive only through this signal.
    backdrop.Listen<ChangeDarkModeState>([&backdrop](bool isDark) { backdrop.SetDusk(isDark); });
    return backdrop.GetNode();
}

void GameplayBackdrop::OnCreate() {
    constexpr int kOrder = -100;
    GetNode().Add<Canvas>(kOrder).SetTakesInput(false);
    Node& backdrop = AddOrchardBackdrop(GetNode());
    // Hidden until a state change reports `Gameplay`.
    backdrop.SetActive(false);
    Listen<AppStateChanged>([&backdrop](AppState, AppState state) { backdrop.SetActive(state == AppState::Gameplay); });
}

}  // namespace od
