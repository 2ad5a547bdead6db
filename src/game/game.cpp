#include "game/game.hpp"

#include "engine/input/input.hpp"
#include "engine/net/http_client.hpp"
#include "engine/platform/thread_pool.hpp"
#include "engine/render/display.hpp"
#include "engine/text/fonts.hpp"
#include "game/registration.hpp"
#include "sdk/core/settings.hpp"

namespace od {

Game::Game(GameOptions options, std::shared_ptr<Clock> clock, std::uint64_t seed)
    : _options(std::move(options)),
      _lock(_options.dataDir),
      _engine({.clock = std::move(clock), .seed = seed, .dataDir = _lock.Folder()}) {
    if (_options.windowSize) Use<Display>().SetPixelSize(*_options.windowSize);
    _engine.Install<Input>();
    _engine.Install<HttpClient>();
    _engine.Install<ThreadPool>();
    sdk::Settings::Patch(_options.settingsPatch);
    RegisterServices(_options);
    RegisterSaves();
    RegisterRemoteConfigs();
    RegisterPlatforms();
}

Game::~Game() {
    // Background work ends first, while all that it may touch is still there.
    Use<HttpClient>().Close();
    Use<ThreadPool>().Close();
}

void Game::Start() {
    Fonts::Get();  // too slow to leave to whichever frame first measures a text
    RegisterManagers(_engine.Root(), _options);
    RegisterScreens(_engine.Root());
}

}  // namespace od
