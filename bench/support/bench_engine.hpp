#pragma once

#include "engine/scene/engine.hpp"
#include "support/temp_dir.hpp"

namespace od::bench {

/// A bare engine with a virtual clock and a data folder of its own.
struct BenchEngine {
    void RunFrames(int count = 1, bool draw = false) {
        for (int frame = 0; frame < count; ++frame) engine.RunFrame(1.0 / 60, draw);
    }

    test::TempDir dataDir;
    Engine engine{{.clock = std::make_shared<VirtualClock>(DateTime(2027, 3, 4, 10)), .dataDir = dataDir.Path()}};
};

}  // namespace od::bench
