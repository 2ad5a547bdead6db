#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "driver/screen_lookup.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/pointer_router.hpp"

namespace od::drive {
namespace {

Vec2 ReadPoint(const Data& request) {
    return {request["x"].As<float>(), request["y"].As<float>()};
}

Vec2 FindControl(const std::string& name, const std::optional<std::string>& screen) {
    std::string others;
    for (const auto& control : PointerRouter::ReachableControls()) {
        const Node& node = *control.node;
        if (node.Name() == name && (!screen || ScreenOf(node) == *screen)) return control.viewportPoint;
        others += " " + node.Name();
    }
    throw CommandError(fmt::format("a finger cannot reach {}{}; it can reach:{}", name, screen ? " on " + *screen : "",
                                   others.empty() ? " nothing" : others));
}

void Tap(Driver& driver, const Data& request) {
    const auto name = request.Optional<std::string>("name");
    const Vec2 point = name ? FindControl(*name, request.Optional<std::string>("screen")) : ReadPoint(request);
    Use<Input>().Push(PointerInput{PointerPhase::Down, point});
    driver.RunFrames(2);
    Use<Input>().Push(PointerInput{PointerPhase::Up, point});
    driver.RunFrames(1);
}

PointerPhase ReadPhase(const Data& phase) {
    const auto name = phase.As<std::string>();
    if (name == "down") return PointerPhase::Down;
    if (name == "move") return PointerPhase::Move;
    if (name == "up") return PointerPhase::Up;
    phase.Fail("expected down, move or up");
}

void Touch(const Data& request, Json&) {
    Use<Input>().Push(PointerInput{ReadPhase(request["phase"]), ReadPoint(request)});
}

void Type(const Data& request, Json&) {
    if (!Use<Input>().IsTextWanted()) throw CommandError("no text field has the focus");
    Use<Input>().OnText.Raise({request["text"].As<std::string>()});
}

void ListControls(const Data&, Json& answer) {
    Json& controls = answer["controls"] = Json::array();
    for (const auto& control : PointerRouter::ReachableControls()) {
        controls.push_back({{"name", control.node->Name()},
                            {"screen", ScreenOf(*control.node)},
                            {"x", control.viewportPoint.x},
                            {"y", control.viewportPoint.y}});
    }
}

}  // namespace

void AddInputCommands(Driver& driver) {
    driver.AddCommand("tap", [&](const Data& request, Json&) { Tap(driver, request); });
    driver.AddCommand("touch", Touch);
    driver.AddCommand("type", Type);
    driver.AddCommand("controls", ListControls);
}

}  // namespace od::drive
