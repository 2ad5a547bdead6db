#include "app/app_manager.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

class Loading : public test::GameTest {
protected:
    void BeginLoading(const std::string& requiredVersion) {
        Launch({.remote = R"({"ForceUpdateBuildVersion": ")" + requiredVersion + R"("})"});
        scope.Listen<VersionCheckPassed>([this] { ++passes; });
        RunFrames();
        Send<AppStateChanged>(AppState::None, AppState::Loading);
    }

    int passes = 0;
};

TEST_F(Loading, StaysItsTimeThenLetsStartUpGoOnOnce) {
    BeginLoading("not a version");
    RunSeconds(2.9);
    EXPECT_EQ(passes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(passes, 1);
    RunSeconds(4);
    EXPECT_EQ(passes, 1);
}

TEST_F(Loading, AnOutdatedVersionGoesNoFurther) {
    BeginLoading("99.0");
    WaitFor("UpdateRequiredPopup");
    RunSeconds(7);
    EXPECT_EQ(passes, 0);
}

}  // namespace
}  // namespace od
