#pragma once

#include <string>

namespace od {

/// A sound by its id, the name of its file under `assets/sounds/` without ".wav". It is decoded when first played, from
/// the bytes that `AssetFiles` holds. An empty id is silence.
struct AudioClip {
    std::string id;

    explicit operator bool() const { return !id.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace od
