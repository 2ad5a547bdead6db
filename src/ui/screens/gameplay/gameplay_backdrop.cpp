#include "ui/screens/gameplay/gameplay_backdrop.hpp"

#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/framework/theme/backdrop.hpp"

namespace od {

void GameplayBackdrop::OnCreate() {
    constexpr int kOrder = -100;
    GetNode().Add<Canvas>(kOrder).SetTakesInput(false);
    theme::Backdrop& backdrop = theme::AddBackdrop(GetNode());
    backdrop.SetDusk(GlobalSaveData::IsDarkModeEnabled);
    Listen<ChangeDarkModeState>([&backdrop](bool isDark) { backdrop.SetDusk(isDark); });
}

}  // namespace od
