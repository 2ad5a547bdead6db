/*
 * Advances the game one frame at a time: RunFrame moves the clocks on, then interleaves the
 * scene's hooks, posted actions, fixed steps, routines and the systems' phases in a set order.
 * Modules are found through slots numbered once per interface type. Other threads hand in work
 * through Post, which shares a mutex with RunPosted. After Quit, further frames and changes of
 * focus or pause return at once.
 */
#include "engine/scene/engine.hpp"

#include <atomic>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/scene/frame_profile.hpp"
#include "engine/scene/scene.hpp"

namespace od {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineConfig config)
    : _config(std::move(config)), _random(_config.seed), _scene(std::make_unique<Scene>()) {
    if (current) throw std::logic_error("there is an engine already");
    current = this;
    Time::_state = Time::kAtStart;
}

Engine::~Engine() {
    // Routines and scene go first, while the modules they may use still exist. The raw system
    // pointers are dropped before the modules that own them, and `current` stays set so that
    // destructors can still call Current().
    _routines.StopAll();
    _scene.reset();
    _systems.clear();
    while (!_modules.empty()) _modules.pop_back();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

Node& Engine::Root() const {
    return _scene->Root();
}

std::size_t Engine::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void*& Engine::Slot(std::size_t slot) {
    // Slot numbers are shared by the whole process, so this engine's vector may still be too
    // short. Added slots are null, which Find returns as not installed.
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    return _slots[slot];
}

void Engine::ThrowNotInstalled(const std::type_info& type) {
    throw std::logic_error(fmt::format("no {} is installed", type.name()));
}

void Engine::RunFrame(double realSeconds, bool draw) {
    if (_hasQuit) return;
    Time::State& time = Time::_state;
    // The cap applies before the scale and to game time only; the real clocks below take the full
    // length.
    const double gameSeconds = std::min<double>(realSeconds, Time::kLongestFrame) * time.scale;
    ++time.frame;
    time.realDelta = static_cast<float>(realSeconds);
    time.delta = static_cast<float>(gameSeconds);
    time.realElapsed += realSeconds;
    time.elapsed += gameSeconds;
    _unsteppedSeconds += gameSeconds;
    _config.clock->OnFramePassed(SpanOfSeconds(realSeconds));

    _inFrame = true;
    _scene->RunStartHooks();
    RunPosted();
    RunPhase(Phase::Input);
    RunFixedSteps();
    _scene->Update();
    _routines.Step(false);
    RunPhase(Phase::Animate);
    _scene->LateUpdate();
    _scene->RunStartHooks();
    RunPhase(Phase::Layout);
    if (draw) RunPhase(Phase::Draw);
    _routines.Step(true);
    _scene->EndFrame();
    _inFrame = false;
    RunPhase(Phase::FrameEnd);
}

void Engine::RunFixedSteps() {
    constexpr double kRounding = 1e-6;  // a frame of 1/60 s is one step, never none and then two
    while (_unsteppedSeconds + kRounding >= Time::kFixedStep) {
        // If a step were 0.02 s, 0.05 s would give two steps and carry 0.01 s over. The rounding
        // allowance can start a step slightly early, hence the floor at 0.
        _unsteppedSeconds = std::max(0.0, _unsteppedSeconds - Time::kFixedStep);
        _scene->FixedUpdate();
        RunPhase(Phase::FixedStep);
    }
    Time::_state.fixedStepFraction = static_cast<float>(_unsteppedSeconds / Time::kFixedStep);
    RunPhase(Phase::AfterFixedSteps);
}

void Engine::RunPhase(Phase phase) {
    using Stopwatch = std::chrono::steady_clock;
    FrameProfile* profile = Find<FrameProfile>();
    const auto start = profile ? Stopwatch::now() : Stopwatch::time_point();
    // By index: a system may be the first to use another.
    for (std::size_t index = 0; index < _systems.size(); ++index) {
        RunLogged("a system", [&] { _systems[index]->OnPhase(phase); });
    }
    if (profile) (*profile)[phase] += Stopwatch::now() - start;
}

void Engine::Post(Action action) {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(action));
}

void Engine::RunPosted() {
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(_postedMutex);
        // Swapping the list out lets the actions run without the lock, so one may call Post
        // itself; what it adds waits for the next frame.
        actions.swap(_posted);
    }
    for (const Action& action : actions) RunLogged("a posted action", action);
}

void Engine::SetFocus(bool focused) {
    if (_hasQuit || std::exchange(_focused, focused) == focused) return;
    _scene->NotifyFocus(focused);
    AfterFocusChanged.Raise(focused);
}

void Engine::SetPaused(bool paused) {
    if (_hasQuit || std::exchange(_paused, paused) == paused) return;
    _scene->NotifyPause(paused);
    AfterPauseChanged.Raise(paused);
}

void Engine::Quit() {
    if (_hasQuit) return;
    // Both must come before `_hasQuit` is set, since they return early afterwards.
    SetFocus(false);
    SetPaused(true);
    _hasQuit = true;
    _scene->NotifyQuit();
    AfterQuit.Raise();
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    constexpr int kSlowest = 10, kUsual = 60, kFastest = 240;
    // 0 or less gives 60, while 5 becomes 10 and 500 becomes 240.
    _targetFrameRate = framesPerSecond <= 0 ? kUsual : std::clamp(framesPerSecond, kSlowest, kFastest);
}

}  // namespace od
