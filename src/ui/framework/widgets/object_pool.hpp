#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"

namespace od {

/// Owns plain objects and lends them out again and again. What is lent stays where it is until the pool ends.
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    explicit ObjectPool(Callback onGet = {}, Callback onRelease = {})
        : _onGet(std::move(onGet)), _onRelease(std::move(onRelease)) {}

    T& Get() {
        if (_idle.empty()) _idle.push_back(_all.emplace_back(std::make_unique<T>()).get());
        T& element = *_idle.back();
        _idle.pop_back();
        if (_onGet) _onGet(element);
        return element;
    }
    /// A second release is logged and ignored.
    void Release(T& element) {
        if (std::ranges::find(_idle, &element) != _idle.end()) {
            return Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (_onRelease) _onRelease(element);
        _idle.push_back(&element);
    }

    std::size_t CountAll() const { return _all.size(); }
    std::size_t CountInactive() const { return _idle.size(); }
    std::size_t CountActive() const { return CountAll() - CountInactive(); }

private:
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _idle;
    Callback _onGet;
    Callback _onRelease;
};

/// Scratch lists that keep their memory; one comes back empty. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T>& Get() { return _pool.Get(); }
    static void Release(std::vector<T>& list) { _pool.Release(list); }

private:
    static inline ObjectPool<std::vector<T>> _pool{{}, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace od
