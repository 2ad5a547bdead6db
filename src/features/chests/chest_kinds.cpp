/*
 * Numbers the chests of a kind: a generated chest takes the saved index, which then moves on by
 * the subclass's `IndexAfter`.
 */
#include "features/chests/chest_kinds.hpp"

#include <algorithm>

#include "engine/core/saturating.hpp"

namespace od {

IndexedSavedChestData AGenericChestSO::GenerateChest(const DiffInfo& diffInfo) {
    const int index = _index.Value();
    _index.SetValue(IndexAfter(index));
    return {{_type, diffInfo}, index};
}

GenericChestSO::GenericChestSO(ChestType type, Ref<int> index, const Data& config)
    : AGenericChestSO(type, std::move(index)), _config(FromJson<ChestConfig>(config)) {}

int GenericChestSO::IndexAfter(int index) const {
    return SaturatingAdd(index, 1);
}

// With four configurations and a `repeatAfter` of 1 the indices run 0, 1, 2, 3, 1, 2, 3; the clamp
// keeps a configured value inside the queue.
int QueueChestSO::IndexAfter(int index) const {
    const int last = _configs.Size() - 1;
    return index < last ? index + 1 : std::clamp(_configs.ActiveQueue().repeatAfter, 0, last);
}

}  // namespace od
