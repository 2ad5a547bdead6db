#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace od {

/// A seeded generator (SplitMix64) that draws the same numbers on every platform. Not for secrets or ids.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the two are equal. Reversed ends draw downwards.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// 0 to 1, both included.
    float Value() { return Range(0.0f, 1.0f); }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(items))))];
    }
    template <class Items>
    void Shuffle(Items& items) {
        for (std::size_t count = std::size(items); count > 1; --count) {
            std::swap(items[count - 1], items[Next() % count]);
        }
    }

private:
    std::uint64_t _state;
};

}  // namespace od
