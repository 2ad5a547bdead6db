/*
 * Draws the loading screen frame by frame and checks that the renderer makes no rasters in the
 * first frame, but has made them once loading ends.
 */
#include <chrono>
#include <thread>

#include "engine/render/renderer.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

using FirstFrame = test::GameTest;

TEST_F(FirstFrame, OfTheLoadingScreenRasterisesNothingOnTheMainThread) {
    Launch();
    const Renderer& renderer = Use<Renderer>();
    Do("wait", R"({"frames": 1, "draw": true})");
    EXPECT_EQ(renderer.GetStats().rastersMade, 0);
    EXPECT_LT(renderer.GetStats().textureBytes, std::size_t{1} << 10);

    // Draws at least two more frames, even if nothing is loading yet.
    for (int frame = 0; frame < 5000 && (frame < 2 || renderer.IsLoading()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Do("wait", R"({"frames": 1, "draw": true})");
    }
    EXPECT_FALSE(renderer.IsLoading());
    EXPECT_GT(renderer.GetStats().rastersMade, 10);
}

}  // namespace
}  // namespace od
