#include "driver/driver.hpp"

#include <nlohmann/json.hpp>
#include <thread>

#include "driver/commands.hpp"
#include "engine/core/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/net/reachability.hpp"
#include "engine/platform/quit_signals.hpp"

namespace od::drive {
namespace {

void AddCommands(Driver& driver) {
    AddLifeCycleCommands(driver);
    AddInputCommands(driver);
    AddPictureCommands(driver);
    AddSignalCommands(driver);
    AddScreenCommands(driver);
    AddSavedCommand(driver);
    AddRemoteKeysCommand(driver);
    AddNotificationsCommand(driver);
    AddBoardCommand(driver);
    AddStatsCommand(driver);
}

}  // namespace

Driver::Driver(DriverOptions options, const Action& beforeStart)
    : _clock(std::make_shared<VirtualClock>(options.now ? Clock::ToUtc(*options.now) : SystemClock().UtcNow())),
      _game(std::move(options.game), _clock, options.seed) {
    Use<Reachability>().Force(NetworkReach::LocalNetwork);
    AddCommands(*this);
    if (beforeStart) beforeStart();
    _game.Start();
}

void Driver::AddCommand(std::string name, Command command) {
    _commands.insert_or_assign(std::move(name), std::move(command));
}

std::string Driver::Answer(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Run(Data::Parse(line, "command"), answer);
    } catch (const std::exception& error) {
        // A file of the data folder by the folder's path, as lines name it.
        answer = {{"ok", false}, {"error", Log::Shown(error.what())}};
    }
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::Run(const Data& request, Json& answer) {
    if (_hasQuit) throw CommandError("the game has quit");
    const auto name = request["do"].As<std::string>();
    const auto command = _commands.find(name);
    if (command == _commands.end()) throw CommandError("unknown command " + name);
    command->second(request, answer);
}

void Driver::RunFrames(int count, bool draw, bool realTime) {
    using Stopwatch = std::chrono::steady_clock;
    constexpr std::chrono::duration<double> kFrame(1.0 / kFramesPerSecond);
    for (int frame = 0; frame < count && !_hasQuit; ++frame) {
        const auto start = Stopwatch::now();
        GetEngine().RunFrame(kFrame.count(), draw);
        FrameRan.Raise(Stopwatch::now() - start, draw);
        if (HasQuitSignalArrived()) Quit();
        if (realTime || Use<HttpClient>().RequestsUnderWay() > 0) std::this_thread::sleep_until(start + kFrame);
    }
}

void Driver::Quit() {
    _hasQuit = true;
    GetEngine().Quit();
}

}  // namespace od::drive
