#pragma once

#include <memory>
#include <utility>

#include "engine/scene/routine.hpp"

namespace od {

/// A routine with an answer, for another routine to await: `const int count = co_await CountPears();`.
template <class T>
class [[nodiscard]] Task {
public:
    /// `makeRoutine` is told where the routine is to leave its answer.
    template <std::invocable<T&> MakeRoutine>
    explicit Task(MakeRoutine makeRoutine) : _routine(makeRoutine(*_answer)) {}

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Frame caller) const noexcept {
        return _routine.await_suspend(caller);
    }
    T await_resume() const {
        _routine.await_resume();
        return std::move(*_answer);
    }

private:
    std::unique_ptr<T> _answer = std::make_unique<T>();
    Routine _routine;
};

}  // namespace od
