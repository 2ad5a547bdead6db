#pragma once

#include <vector>

namespace od {

/// A smooth function through keys (cubic Hermite), held beyond the outer keys. Zero without keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// Slopes arriving at and leaving the key; flat by default.
        float inTangent = 0;
        float outTangent = 0;
    };
    /// In ascending time.
    std::vector<Key> keys;

    /// A straight line over the times 0 to 1.
    static Curve Linear(float from, float to);
    float Evaluate(float time) const;
};

}  // namespace od
