#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/activity.hpp"

namespace od {

class RunningRoutine;

/// Behaviour spread over frames: a coroutine that is given to `Scope::Start` or awaited by another routine.
/// Its parameters go by value, and a capturing lambda must not be one: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Reset(); }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}
    void Reset();

    Frame _frame;
};

/// What a routine can `co_await`. Every wait but `EndOfFrame` and a fulfilled `Until` lasts at least to the next frame.
class Wait {
public:
    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const noexcept {}

protected:
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };
    Wait(Kind kind, double seconds) : _kind(kind), _time(seconds) {}
    explicit Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

private:
    friend class RunningRoutine;
    bool IsOver(bool atEndOfFrame) const;

    Kind _kind;
    double _time = 0;
    std::int64_t _startFrame = 0;
    std::function<bool()> _condition;
};

/// In game time, which stands still at time scale 0.
struct Seconds : Wait {
    explicit Seconds(double seconds) : Wait(Kind::GameTime, seconds) {}
};

struct RealSeconds : Wait {
    explicit RealSeconds(double seconds) : Wait(Kind::RealTime, seconds) {}
};

struct NextFrame : Wait {
    NextFrame() : Wait(Kind::RealTime, 0) {}
};

/// After drawing, before destruction.
struct EndOfFrame : Wait {
    EndOfFrame() : Wait(Kind::EndOfFrame, 0) {}
};

/// Asks `condition` now and then once a frame.
struct Until : Wait {
    template <class Condition>
    explicit Until(Condition condition) : Wait(std::move(condition)) {
        // GCC 12 destroys the captures of a lambda written inside a co_await expression twice.
        static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference, or only `this`");
    }
};

/// Steps the running routines, in the order they were started.
class RoutineScheduler {
public:
    /// Takes the routine on without running it; `RunFirstStep` follows once it has an owner.
    std::shared_ptr<Activity> Add(Routine routine);
    static void RunFirstStep(Activity& added);
    void Step(bool atEndOfFrame);
    void StopAll();

private:
    std::vector<std::shared_ptr<Activity>> _routines;
};

}  // namespace od
