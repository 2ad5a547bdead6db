#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"

namespace od {

/// The moments of a frame at which systems work. In between, the scene's hooks and the routines run:
/// Input, (OnFixedUpdate, FixedStep)*, AfterFixedSteps, OnUpdate, routines, Animate, OnLateUpdate, Layout, Draw,
/// end-of-frame routines, destruction, FrameEnd.
enum class Phase { Input, FixedStep, AfterFixedSteps, Animate, Layout, Draw, FrameEnd };

/// A module of the engine or a service that has work to do in every frame.
class System : public Scope {
public:
    virtual void OnPhase(Phase phase) = 0;
};

struct EngineConfig {
    std::shared_ptr<Clock> clock;
    std::uint64_t seed = 0;
    /// Where the game may write.
    std::filesystem::path dataDir;
};

/// Runs the scene frame by frame and owns the modules and services. There is one at a time. Main thread only, but for
/// `Post`, `GetClock` and `DataDir`.
class Engine {
public:
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    Node& Root() const;
    Scene& GetScene() const { return *_scene; }
    RoutineScheduler& Routines() { return _routines; }
    const Clock& GetClock() const { return *_config.clock; }
    Random& GetRandom() { return _random; }
    const std::filesystem::path& DataDir() const { return _config.dataDir; }

    /// Makes an `Implementation` what `Use<Interface>()` answers. Modules outlive the scene and end newest first; one
    /// that derives from `System` takes part in the frame.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Install(Args&&... args) {
        auto module = std::make_shared<Implementation>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<System, Implementation>) _systems.push_back(module.get());
        _modules.push_back(module);
        Slot(SlotOf<Interface>()) = static_cast<Interface*>(module.get());
        return *module;
    }
    /// Null when none is installed.
    template <class Interface>
    Interface* Find() {
        return static_cast<Interface*>(Slot(SlotOf<Interface>()));
    }

    /// One frame that took `realSeconds`. Without `draw` the Draw phase is left out.
    void RunFrame(double realSeconds, bool draw);
    /// Runs `action` at the start of the next frame; may be called on any thread.
    void Post(Action action);

    // Life cycle. Each is passed on only when it changes something, and only after the first frame's start hooks.

    void SetFocus(bool focused);
    void SetPaused(bool paused);
    /// Focus loss, pause, then the quit hooks. No frame runs afterwards.
    void Quit();
    /// From a frame's start until its FrameEnd phase, which is the frame's end: what is written then lands with it.
    bool IsInFrame() const { return _inFrame; }
    bool HasFocus() const { return _focused; }
    bool IsPaused() const { return _paused; }

    /// Raised once every component has had its hook: the moment to write what they changed.
    Event<bool> AfterFocusChanged;
    Event<bool> AfterPauseChanged;
    Event<> AfterQuit;

    /// Frames a second that the main loop aims at.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);

private:
    template <class Interface>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    void*& Slot(std::size_t slot);
    void RunPhase(Phase phase);
    void RunPosted();
    void RunFixedSteps();

    EngineConfig _config;
    Random _random;
    RoutineScheduler _routines;
    std::vector<std::shared_ptr<void>> _modules;
    std::vector<void*> _slots;
    std::vector<System*> _systems;
    std::unique_ptr<Scene> _scene;
    std::mutex _postedMutex;
    std::vector<Action> _posted;
    double _unsteppedSeconds = 0;
    int _targetFrameRate = 60;
    bool _focused = true;
    bool _paused = false;
    bool _hasQuit = false;
    bool _inFrame = false;
};

/// The engine's module or service of type `T`. One that needs no arguments is made on first use; any other must have
/// been installed.
template <class T>
T& Use() {
    Engine& engine = Engine::Current();
    if (T* module = engine.Find<T>()) return *module;
    if constexpr (std::is_default_constructible_v<T>) {
        return engine.Install<T>();
    } else {
        Engine::ThrowNotInstalled(typeid(T));
    }
}

/// The game's one random source.
inline Random& Rng() {
    return Engine::Current().GetRandom();
}

}  // namespace od
