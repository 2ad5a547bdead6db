#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/node.hpp"

namespace od {

/// Reuses nodes of one kind, each known by its component `T`. An idle one is inactive. The scene still owns them all,
/// so one that is destroyed with its parent simply drops out. `T` may have `OnTakeFromPool` and `OnReturnToPool`.
template <class T>
class ComponentPool {
public:
    /// `create` builds a new one. Beyond `maxIdle`, released ones are destroyed.
    explicit ComponentPool(std::function<T&()> create, std::size_t maxIdle = std::numeric_limits<std::size_t>::max())
        : _create(std::move(create)), _maxIdle(maxIdle) {}

    T& Get() {
        std::erase_if(_idle, [](const Handle<T>& idle) { return !idle; });
        if (_idle.empty()) _idle.emplace_back(_create());
        T& item = *_idle.back();
        _idle.pop_back();
        item.GetNode().SetActive(true);
        if constexpr (requires { item.OnTakeFromPool(); }) item.OnTakeFromPool();
        return item;
    }
    /// A second release does nothing.
    void Release(T& item) {
        if (std::ranges::find(_idle, &item, &Handle<T>::Get) != _idle.end()) return;
        if constexpr (requires { item.OnReturnToPool(); }) item.OnReturnToPool();
        item.GetNode().SetActive(false);
        if (_idle.size() < _maxIdle) {
            _idle.emplace_back(item);
        } else {
            item.GetNode().Destroy();
        }
    }

private:
    std::function<T&()> _create;
    std::size_t _maxIdle;
    std::vector<Handle<T>> _idle;
};

}  // namespace od
