#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/activity.hpp"

namespace od {

/// A callback with nothing to report.
using Action = std::function<void()>;

/// The bookkeeping of every `Event`, kept out of the template.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    bool HasListeners() const;
    void RemoveAllListeners();

protected:
    using Invoker = void (*)(Activity& listener, const void* call);

    EventBase() = default;
    ~EventBase() { RemoveAllListeners(); }
    void Add(std::shared_ptr<Activity> listener);
    void Dispatch(Invoker invoke, const void* call) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> _listeners;
};

/// An object's own announcement; subscribe with `Scope::Listen`. Listeners run at once, in the order they were added.
/// During a dispatch they may come (heard from the next one), go, raise it again, or destroy its owner. An exception
/// out of one listener is logged and the others still run.
template <class... Args>
class Event final : public EventBase {
public:
    void Raise(const Args&... args) const {
        const auto call = [&](Activity& listener) { static_cast<Listener&>(listener).callback(args...); };
        Dispatch([](Activity& listener, const void* erased) { (*static_cast<decltype(&call)>(erased))(listener); },
                 &call);
    }

private:
    friend class Scope;

    struct Listener final : Activity {
        Listener() : Activity(Kind::Listener) {}
        std::function<void(const Args&...)> callback;
    };

    template <class Callback>
    std::shared_ptr<Activity> Subscribe(Callback callback) {
        auto* listener = new Listener;
        std::shared_ptr<Activity> owner(static_cast<Activity*>(listener));
        if constexpr (std::is_invocable_v<Callback&, const Args&...>) {
            listener->callback = std::move(callback);
        } else {
            listener->callback = [callback = std::move(callback)](const Args&...) mutable { callback(); };
        }
        Add(owner);
        return owner;
    }
};

/// A game-wide announcement, one class each: `struct ScoreChanged : Signal<int> {};`.
/// Send it with `Send<ScoreChanged>(3)` and hear it with `Listen<ScoreChanged>([this](int score) { ... })`.
template <class... Args>
struct Signal {
    using EventType = Event<Args...>;

    template <class S>
    struct Sender {
        void operator()(const Args&... args) const;
    };
};

/// The event that carries signal `S`.
template <class S>
typename S::EventType& EventOf() {
    static typename S::EventType event;
    return event;
}

template <class... Args>
template <class S>
void Signal<Args...>::Sender<S>::operator()(const Args&... args) const {
    EventOf<S>().Raise(args...);
}

/// An object rather than a function, so that arguments convert and may be written in braces.
template <class S>
inline constexpr typename S::template Sender<S> Send{};

}  // namespace od
