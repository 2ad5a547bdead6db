/*
 * Turns each call into a one-line JSON request, hands it to `Exchange`, and parses the reply.
 * Everything passes through `Try`; `Do` adds the check that turns a refused command into an
 * exception, and the named calls are built on `Do`. `Exchange` is left to the derived class, so
 * the same script can drive a game in this process or in another.
 */
#include "support/game_script.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"

namespace od::test {
namespace {

// `Member("frames", 3)` gives {"frames":3}.
std::string Member(const char* key, Json value) {
    return Json{{key, std::move(value)}}.dump();
}

std::vector<std::string> Column(const Data& rows, std::string_view key) {
    std::vector<std::string> column;
    for (const Data& row : rows.Items()) column.push_back(row[key].As<std::string>());
    return column;
}

}  // namespace

std::string ExampleConfig(std::string_view name, std::string_view patch) {
    // The config folder is found as a sibling of the assets folder, with links resolved first.
    const auto checkout = std::filesystem::canonical(AssetsDir()).parent_path();
    Json config = Json::parse(std::ifstream(checkout / fmt::format("config/{}.json", name)));
    // In a merge patch, a null removes a key, objects are merged, and arrays are replaced whole.
    config.merge_patch(Json::parse(patch));
    return config.dump();
}

std::string JsonText(const Data& data) {
    return data.Raw().dump();
}

Data GameScript::Try(std::string_view command, std::string_view members) {
    Json request = Json::parse(members);
    // Set last, so it replaces a "do" among the members. `Do("wait", R"({"frames": 3})")` sends
    // "do" as "wait" along with "frames" as 3.
    request["do"] = command;
    return Data::Parse(Exchange(request.dump()), std::string(command));
}

Data GameScript::Do(std::string_view command, std::string_view members) {
    Data answer = Try(command, members);
    // The reply must hold "ok"; "error" is read only when that is false.
    if (!answer["ok"].As<bool>()) answer.Fail(answer["error"].As<std::string>());
    return answer;
}

void GameScript::RunFrames(int count) {
    Do("wait", Member("frames", count));
}

void GameScript::RunSeconds(double seconds) {
    Do("wait", Member("seconds", seconds));
}

void GameScript::WaitFor(std::string_view screen, double seconds) {
    // One request carries both the screen and the time limit, so the driver does the waiting and
    // not a loop here.
    Do("wait", Json{{"seconds", seconds}, {"until", screen}}.dump());
}

void GameScript::MoveClock(double seconds) {
    Do("clock", Member("seconds", seconds));
}

void GameScript::SetFocus(bool on) {
    Do("focus", Member("on", on));
}

void GameScript::SetPaused(bool on) {
    Do("pause", Member("on", on));
}

void GameScript::SetNetwork(bool on) {
    Do("network", Member("on", on));
}

void GameScript::Tap(std::string_view control, std::string_view screen) {
    // No screen is sent as null, not as an empty name.
    Do("tap", Json{{"name", control}, {"screen", screen.empty() ? Json() : Json(screen)}}.dump());
}

void GameScript::Tap(Vec2 viewportPoint) {
    Do("tap", Json{{"x", viewportPoint.x}, {"y", viewportPoint.y}}.dump());
}

void GameScript::Touch(std::string_view phase, Vec2 viewportPoint) {
    Do("touch", Json{{"phase", phase}, {"x", viewportPoint.x}, {"y", viewportPoint.y}}.dump());
}

// Runs a frame after each touch, since the game hears of a touch in its next frame and would
// otherwise get several at once. From x = 0 to 1 in 10 frames, the moves go to 0.1, 0.2 and so on
// up to 1, and the whole drag takes 12 frames. With `frames` at 0 there is no move, only down and
// up.
void GameScript::Drag(Vec2 from, Vec2 to, int frames) {
    Touch("down", from);
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        Touch("move", from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
    Touch("up", to);
    RunFrames();
}

void GameScript::Type(std::string_view text) {
    Do("type", Member("text", text));
}

std::vector<std::string> GameScript::Controls() {
    return Column(Do("controls")["controls"], "name");
}

bool GameScript::CanTap(std::string_view control) {
    // Asks the driver anew each time, and the name must match exactly.
    return std::ranges::count(Controls(), control) > 0;
}

std::vector<std::string> GameScript::Texts() {
    return Column(Do("texts")["texts"], "text");
}

std::string GameScript::TextOf(std::string_view label) {
    // Labels may share a name; the first in the driver's order wins.
    const Data texts = Do("texts")["texts"];
    for (const Data& text : texts.Items()) {
        if (text["name"].As<std::string>() == label) return text["text"].As<std::string>();
    }
    // `Fail` throws, so no value is returned from here.
    texts.Fail(fmt::format("no label {} is visible", label));
}

Data GameScript::Saved(std::string_view saveClass) {
    return Do("saved", Member("class", saveClass))["values"];
}

Data GameScript::Stored(std::string_view saveClass) {
    return Do("stored", Member("class", saveClass))["values"];
}

void GameScript::SendSignal(std::string_view signal, std::string_view arguments) {
    // The text is parsed first so that the arguments travel as a JSON array, not as a quoted
    // string.
    Do("send", Json{{"signal", signal}, {"args", Json::parse(arguments)}}.dump());
}

void GameScript::Shot(const std::filesystem::path& file) {
    Do("shot", Member("file", file.string()));
}

}  // namespace od::test
