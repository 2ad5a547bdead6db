#include "app/common/randomizer.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/scene/engine.hpp"

namespace od::Randomizer {

int GetRandomWeightedIndex(std::span<const int> weights) {
    std::int64_t sum = 0;
    for (const int weight : weights) sum += std::max(weight, 0);
    if (sum == 0) return -1;

    // Whole numbers add up exactly, so the last positive weight always reaches the mark.
    const double mark = static_cast<double>(Rng().Value()) * static_cast<double>(sum);
    std::int64_t total = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (weights[index] < 1) continue;
        total += weights[index];
        if (mark <= static_cast<double>(total)) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace od::Randomizer
