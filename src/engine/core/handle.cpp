/*
 * Each target shares one flag with its handles: expiring writes false through it, so all of them
 * read empty, and drops it so later handles start afresh.
 */
#include "engine/core/handle.hpp"

#include <stdexcept>

namespace od {

void Tracked::ExpireHandles() {
    if (_alive) *_alive = false;
    _alive.reset();
}

void Tracked::Retire() {
    _retired = true;
    ExpireHandles();
}

const std::shared_ptr<bool>& Tracked::AliveFlag() const {
    if (!_alive && !_retired) _alive = std::make_shared<bool>(true);
    return _alive;
}

void ThrowEmptyHandle() {
    throw std::logic_error("used a handle that is empty or whose target was destroyed");
}

}  // namespace od
