#pragma once

#include <string_view>

#include "engine/particles/particle_system.hpp"

namespace od {

// An effect is a tree of particle systems, read from `assets/data/particles/<name>.json` (see `docs/effects.md`). Both
// functions build it on a new child of `parent` and answer its topmost system. A faulty file is a `DataError`.

/// For cameras to draw. A hundred of the file's pixels make one world unit.
ParticleSystem& AddWorldEffect(Node& parent, std::string_view name, int sortingOrder = 0);
/// Drawn in its place in a canvas's tree.
ParticleSystem& AddCanvasEffect(Node& parent, std::string_view name);

}  // namespace od
