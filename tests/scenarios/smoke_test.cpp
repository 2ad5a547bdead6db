/*
 * Runs the game from start to quit, once into gameplay and once on the files left by an earlier
 * process.
 */
#include "support/game_process.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

class Smoke : public test::GameTest {};

TEST_F(Smoke, LoadsPlaysAndQuitsWithoutAnError) {
    WaitFor("MenuWindow");
    Tap("playButton");
    WaitFor("GameplayWindow");
    for (const float x : {0.3f, 0.7f}) {
        Tap(Vec2(x, 0.5f));
        RunSeconds(2);
    }
    // Two taps with time to settle leave two separate pieces on the board.
    EXPECT_EQ(Do("board")["pieces"].Items().size(), 2u);
    Shot(dataDir.Path() / "start.png");
    Tap("homeButton");
    WaitFor("MenuWindow");
    Do("quit");
}

TEST_F(Smoke, StartsAgainOnItsOwnFiles) {
    test::GameProcess before(dataDir.Path());
    before.RunSeconds(8);
    before.Quit();
    RunSeconds(8);
}

}  // namespace
}  // namespace od
