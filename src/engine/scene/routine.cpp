/*
 * Runs coroutines as cancellable activities. A routine that awaits another hands over control
 * directly, and a `Wait` reports the suspended frame to the `RunningRoutine` at the root of the
 * chain. Each scheduler step asks that wait whether it is over and resumes the innermost frame.
 */
#include "engine/scene/routine.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/time.hpp"

namespace od {

/// A started routine with the chain of routines it awaits.
class RunningRoutine final : public Activity {
public:
    explicit RunningRoutine(Routine routine)
        : Activity(Kind::Routine), _root(std::move(routine)), _innermost(_root._frame) {
        _root._frame.promise().running = this;
    }

    // Only a pointer is kept: the awaited object lives in the suspended frame until it resumes.
    void SuspendAt(Routine::Frame frame, const Wait& wait) {
        _innermost = frame;
        _wait = &wait;
    }

    void ResumeIfDue(bool atEndOfFrame) {
        // A routine that is already executing must not be resumed again from within itself.
        if (!IsActive() || _isExecuting) return;
        _isExecuting = true;
        try {
            // No wait yet means the first step. Activity is checked again because a condition may
            // cancel the routine.
            if ((!_wait || _wait->IsOver(atEndOfFrame)) && IsActive()) _innermost.resume();
            if (_root._frame.done()) {
                Cancel();
                // Rethrows what escaped the root routine, so that the handler below logs it. The
                // frame still exists, as `Cancel` does not free it during execution.
                _root.await_resume();
            }
        } catch (...) {
            Log::CurrentException("a routine");
            Cancel();
        }
        _isExecuting = false;
        if (!IsActive()) _root.Reset();
    }

private:
    /// One that is stopped while it executes goes on to its next wait and ends there.
    void OnCancelled() override {
        if (!_isExecuting) _root.Reset();
    }

    Routine _root;
    Routine::Frame _innermost;
    const Wait* _wait = nullptr;
    bool _isExecuting = false;
};

// The awaited routine starts at once and goes back to `caller` when it finishes.
std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    _frame.promise().running = caller.promise().running;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Routine::Reset() {
    // The handle is cleared first, so a repeated reset does nothing.
    if (const Frame frame = std::exchange(_frame, {})) frame.destroy();
}

void Wait::await_suspend(Routine::Frame frame) {
    _startFrame = Time::Frame();
    // Turns the duration into a deadline: 2 seconds awaited at time 10 end at 12.
    _time += _kind == Kind::GameTime ? Time::Elapsed() : Time::RealElapsed();
    frame.promise().running->SuspendAt(frame, *this);
}

bool Wait::IsOver(bool atEndOfFrame) const {
    constexpr double kRounding = 1e-5;  // thirty frames of 1/60 s are half a second
    if (atEndOfFrame || _kind == Kind::EndOfFrame) return atEndOfFrame && _kind == Kind::EndOfFrame;
    // Even a wait of zero seconds lasts to the next frame.
    if (Time::Frame() == _startFrame) return false;
    if (_kind == Kind::Condition) return _condition();
    return (_kind == Kind::GameTime ? Time::Elapsed() : Time::RealElapsed()) + kRounding >= _time;
}

std::shared_ptr<Activity> RoutineScheduler::Add(Routine routine) {
    return _routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
}

void RoutineScheduler::RunFirstStep(Activity& added) {
    static_cast<RunningRoutine&>(added).ResumeIfDue(false);
}

void RoutineScheduler::Step(bool atEndOfFrame) {
    // By index: routines started meanwhile join the list, and those waiting for the end of this frame still get it.
    for (std::size_t index = 0; index < _routines.size(); ++index) {
        static_cast<RunningRoutine&>(*_routines[index]).ResumeIfDue(atEndOfFrame);
    }
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsActive(); });
}

void RoutineScheduler::StopAll() {
    // The list is emptied first, so cancelling may start routines without disturbing the loop.
    for (const auto& routine : std::exchange(_routines, {})) routine->Cancel();
}

}  // namespace od
