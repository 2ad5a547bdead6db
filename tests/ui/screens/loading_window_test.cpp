/*
 * Checks the loading phase: how long it lasts, when it refuses to go on, and that it reads all
 * that later play needs. The timing tests send the loading state themselves and count the passes
 * of the version check, while the asset tests run the real start-up and compare disk reads and
 * open font files before and after.
 */
#include "app/app_manager.hpp"
#include "app/audio/audio_enum.hpp"
#include "engine/core/assets.hpp"
#include "engine/particles/particle_effect.hpp"
#include "engine/render/sprite.hpp"
#include "engine/text/fonts.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

class Loading : public test::GameTest {
protected:
    void BeginLoading(const std::string& requiredVersion) {
        Launch({.remote = R"({"ForceUpdateBuildVersion": ")" + requiredVersion + R"("})"});
        // Listening starts before the state changes, so that no pass can be missed.
        scope.Listen<VersionCheckPassed>([this] { ++passes; });
        RunFrames();
        Send<AppStateChanged>(AppState::None, AppState::Loading);
    }

    int passes = 0;
};

TEST_F(Loading, StaysItsTimeThenLetsStartUpGoOnOnce) {
    // A version that cannot be parsed must not lock the player out.
    BeginLoading("not a version");
    // The pass has to fall between 2.9 and 3.1 seconds. The further 4 seconds would reveal a
    // second one.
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
    // More than twice the usual loading time, so a pass that is merely late would be caught too.
    RunSeconds(7);
    EXPECT_EQ(passes, 0);
}

TEST_F(Loading, OpensItsFontsBehindItsScreenAndNotInItsLastFrame) {
    Launch();
    std::size_t openBefore = 0;
    for (int frame = 0; !AppManager::Instance()->IsLoadingFinished(); ++frame) {
        // Stops a loading that never ends after 1200 frames.
        ASSERT_LT(frame, 20 * 60) << "loading did not end";
        openBefore = Fonts::Get().OpenFiles();
        RunFrames();
    }
    EXPECT_GT(openBefore, 1);
    // The count was taken before the last frame, so equality means that this frame opened no font.
    EXPECT_EQ(Fonts::Get().OpenFiles(), openBefore);
}

TEST_F(Loading, HasReadEverythingThatPlayCanNeedFromTheDisk) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return AppManager::Instance()->IsLoadingFinished(); }));
    // The list of reads only grows, so its length now marks where reads during play would begin.
    const std::size_t readWhileLoading = AssetFiles::DiskReadsOfThisThread().size();
    const std::size_t fontFiles = Fonts::Get().OpenFiles();

    WaitFor("MenuWindow");
    // English comes last, so the level below is played in it.
    for (const std::string_view code : {"ar", "de", "es", "tr", "en"}) {
        Do("language", fmt::format(R"({{"code": "{}"}})", code));
        Do("wait", R"({"frames": 2, "draw": true})");
    }
    Tap("playButton");
    WaitFor("GameplayWindow");
    for (int drop = 0; drop < 16; ++drop) {
        // The drops alternate between two places close together, so that pieces land near each
        // other.
        Tap(Vec2(drop % 2 == 0 ? 0.45f : 0.55f, 0.5f));
        Do("wait", R"({"seconds": 0.5, "draw": true})");
    }
    // And whatever these drops did not come to: every sound, effect and picture that the game has.
    for (const AudioEnum key : EnumValues<AudioEnum>()) PlaySound(key);
    for (int coin = 0; coin < 40; ++coin) PlaySingleGoldSound();
    // Listed names carry a folder, which is cut off: "a/b" gives "b". A name without a slash stays
    // whole, because npos + 1 wraps to 0.
    for (const std::string& effect : Data::List("particles"))
        AddWorldEffect(Root(), effect.substr(effect.find('/') + 1));
    EXPECT_THAT(Sprite::List(""), testing::Not(testing::IsEmpty()));
    Do("wait", R"({"seconds": 1, "draw": true})");

    const std::vector<std::string>& reads = AssetFiles::DiskReadsOfThisThread();
    EXPECT_THAT(std::vector(reads.begin() + static_cast<std::ptrdiff_t>(readWhileLoading), reads.end()),
                testing::IsEmpty());
    EXPECT_EQ(Fonts::Get().OpenFiles(), fontFiles);
}

}  // namespace
}  // namespace od
