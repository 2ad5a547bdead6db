/*
 * Drawables enter themselves in the scene's registry when built and leave it when destroyed; the
 * registry sorts them on demand.
 */
#include "engine/render/drawable.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"

namespace od {

Drawable::Drawable(int sortingOrder) : _sortingOrder(sortingOrder), _registry(Use<Drawables>()) {
    _registry->_entries.push_back({this, _registry->_nextSerial++});
}

Drawable::~Drawable() {
    // The registry may be gone first, and then there is nothing to leave.
    if (Drawables* registry = _registry.Get()) {
        std::erase_if(registry->_entries, [this](const Drawables::Entry& entry) { return entry.drawable == this; });
    }
}

const std::vector<Drawables::Entry>& Drawables::InOrder() {
    const auto rank = [](const Entry& entry) { return std::pair(entry.drawable->SortingOrder(), entry.serial); };
    // Sorting orders change without notice, so the order is checked at each call. Serials are
    // unique and settle ties.
    if (!std::ranges::is_sorted(_entries, {}, rank)) std::ranges::sort(_entries, {}, rank);
    return _entries;
}

}  // namespace od
