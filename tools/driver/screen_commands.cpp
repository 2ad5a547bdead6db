#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "driver/screen_examples.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"

namespace od::drive {
namespace {

UIFrame& Frame() {
    return UIFrameHelper::Instance()->GetUIFrame();
}

void ListScreens(const Data& /*request*/, Json& answer) {
    const WindowController* current = Frame().CurrentWindow();
    answer["current"] = current ? Json(EnumName(current->GetScreenId())) : Json();
    Json& visible = answer["visible"] = Json::array();
    for (const auto* screen : Frame().ShownScreens()) visible.push_back(EnumName(screen->GetScreenId()));
}

void ShowScreen(const Data& request, Json& /*answer*/) {
    const auto id = request["screen"].As<ScreenId>();
    const AUIScreenController* screen = Frame().FindScreen(id);
    if (!screen) throw CommandError("the game has no screen " + EnumName(id));
    if (Frame().CurrentWindow() != screen) Frame().ShowScreen(id, ExampleProperties(id));
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.AddCommand("screens", ListScreens);
    driver.AddCommand("show", ShowScreen);
}

}  // namespace od::drive
