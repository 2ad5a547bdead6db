#pragma once

#include <span>

namespace od::Randomizer {

/// An index drawn in proportion to its weight; -1 when no weight is positive.
int GetRandomWeightedIndex(std::span<const int> weights);

}  // namespace od::Randomizer
