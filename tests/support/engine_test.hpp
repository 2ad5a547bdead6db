#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/engine.hpp"
#include "support/log_capture.hpp"
#include "support/poll.hpp"
#include "support/temp_dir.hpp"

namespace od::test {

/// A bare engine with an empty scene, a virtual clock and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) engine.RunFrame(1.0 / 60, false);
    }
    void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * 60)); }
    /// False when `seconds` of frames pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) RunFrames();
        return done();
    }
    /// Like `RunUntil`, but in real time: for what a server or another thread does.
    bool RunUntilReally(const std::function<bool()>& done, double seconds = 20) {
        return PollUntil(done, seconds, [this] { RunFrames(); });
    }
    /// Writes a PNG of the scene as it is now.
    static void Shot(const std::filesystem::path& file);

    LogCapture log;
    TempDir dataDir;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2027, 3, 4, 10));
    Engine engine{{.clock = clock, .seed = 1, .dataDir = dataDir.Path()}};
    Node& root = engine.Root();
    /// For the test's own listeners, routines and tweens.
    Scope scope;
};

}  // namespace od::test
