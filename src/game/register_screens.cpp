#include "game/registration.hpp"
#include "ui/framework/screens/ui_settings.hpp"
#include "ui/framework/ui_manager.hpp"
#include "ui/screens/gameplay/gameplay_backdrop.hpp"
#include "ui/screens/gameplay/gameplay_window.hpp"
#include "ui/screens/hud/currency_panel.hpp"
#include "ui/screens/loading/loading_window.hpp"
#include "ui/screens/menu/menu_window.hpp"

namespace od {

void RegisterScreens(Node& root) {
    root.AddChild("GameplayBackdrop").Add<GameplayBackdrop>();

    UISettings screens;

    // Windows and panels.
    screens.Add<LoadingWindow>(ScreenId::LoadingWindow);
    screens.Add<MenuWindow>(ScreenId::MenuWindow);
    screens.Add<GameplayWindow>(ScreenId::GameplayWindow);
    screens.Add<CurrencyPanel>(ScreenId::CurrencyPanel);

    // Common popups.

    // The features' popups.

    root.GetInChildren<UIManager>()->CreateScreens(screens);
}

}  // namespace od
