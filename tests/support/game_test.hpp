#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "driver/driver.hpp"
#include "support/game_script.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace od::test {

/// The whole game inside the test's process, so that the test can also reach the game's classes and signals.
///
///     Launch({.remote = R"({"IsWheelActive": true})"});
///     WaitFor("MenuWindow");
///     Tap("playButton");
///
/// It starts once; a `GameProcess` on `dataDir` plays the run before.
class GameTest : public testing::Test, public GameScript {
protected:
    /// Builds the scene and runs no frame yet; without it, the first command launches with the defaults.
    /// `beforeStart` may replace services and listen for signals.
    void Launch(const LaunchOptions& options = {}, const Action& beforeStart = {});

    /// False when `seconds` of frames pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);
    /// Like `RunUntil`, but in real time: for what another thread does.
    bool RunUntilReally(const std::function<bool()>& done, double seconds = 20);

    drive::Driver& GetDriver();
    Node& Root() { return GetDriver().GetEngine().Root(); }
    /// The scene's first component of that type, which must exist.
    template <class T>
    T& Find() {
        T* component = Root().GetInChildren<T>();
        if (!component) throw std::logic_error(std::string("the scene has no ") + typeid(T).name());
        return *component;
    }

    LogCapture log;
    TempDir dataDir;

private:
    std::string Exchange(const std::string& line) override { return GetDriver().Answer(line); }

    std::optional<drive::Driver> _driver;

protected:
    /// For the test's own listeners, routines and tweens. Declared last, so that it ends before the game.
    Scope scope;
};

}  // namespace od::test
