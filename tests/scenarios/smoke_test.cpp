#include "support/game_process.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

class Smoke : public test::GameTest {};

TEST_F(Smoke, StartsAndQuitsWithoutAnError) {
    RunSeconds(8);
    Shot(dataDir.Path() / "start.png");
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
