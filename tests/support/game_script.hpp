#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.hpp"

namespace od::test {

/// How a test starts the game.
struct LaunchOptions {
    /// A flat JSON object of remote keys.
    std::string remote = "{}";
    /// A JSON merge patch over the settings.
    std::string settings = "{}";
    /// Local time; tests run in UTC.
    std::string now = "2027-03-04T10:00:00";
    std::uint64_t seed = 1;
    Vec2 size{540, 960};
};

/// The text of `config/<name>.json` with `patch` merged over it, for `LaunchOptions`.
std::string ExampleConfig(std::string_view name, std::string_view patch = "{}");
/// Compact JSON, for comparing and printing.
std::string JsonText(const Data& data);

/// The driver's commands as short calls. One that fails throws, which ends the test with the driver's reason.
class GameScript {
public:
    virtual ~GameScript() = default;

    /// Any command: `Do("clock", R"({"seconds": 60})")`.
    Data Do(std::string_view command, std::string_view members = "{}");
    /// Answers a failure instead of throwing it.
    Data Try(std::string_view command, std::string_view members = "{}");

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Until that screen is the current window and takes input.
    void WaitFor(std::string_view screen, double seconds = 30);
    void MoveClock(double seconds);
    void SetFocus(bool on);
    void SetPaused(bool on);
    void SetNetwork(bool on);

    void Tap(std::string_view control, std::string_view screen = "");
    void Tap(Vec2 viewportPoint);
    /// `phase` is "down", "move" or "up"; the game hears of it in its next frame.
    void Touch(std::string_view phase, Vec2 viewportPoint);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Type(std::string_view text);

    /// The names of the controls that a finger can use now.
    std::vector<std::string> Controls();
    bool CanTap(std::string_view control);
    /// What the visible labels say.
    std::vector<std::string> Texts();
    /// What the first visible label of that name says.
    std::string TextOf(std::string_view label);
    /// The members of a save class by their stored keys.
    Data Saved(std::string_view saveClass);
    /// The same as the database holds them: what a crash now would leave.
    Data Stored(std::string_view saveClass);
    /// `arguments` is a JSON array.
    void SendSignal(std::string_view signal, std::string_view arguments = "[]");
    void Shot(const std::filesystem::path& file);

protected:
    /// Gives the driver one line and answers its reply.
    virtual std::string Exchange(const std::string& line) = 0;
};

}  // namespace od::test
