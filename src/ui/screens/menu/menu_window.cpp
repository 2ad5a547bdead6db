#include "ui/screens/menu/menu_window.hpp"

#include "app/signals/level_signals.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/theme/backdrop.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {

void MenuWindow::OnCreate() {
    theme::AddBackdrop(GetNode());
    theme::AddPicture(GetNode(), "logo", "brand/logo", {{0, 420}, {900, 420}});
    Node& play = theme::AddStrip(GetNode(), "playButton", "theme/button_green", {{0, -480}, {560, 190}}).GetNode();
    theme::AddPicture(play, "icon", "icons/play", {{0, 8}, {110, 110}});
    Listen(play.Add<CustomButton>(CustomButtonType::PlayButton).OnClick, [] { Send<StartGameplay>(); });
}

}  // namespace od
