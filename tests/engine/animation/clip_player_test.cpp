#include "engine/animation/clip_player.hpp"

#include "engine/core/data.hpp"
#include "engine/ui/image.hpp"
#include "support/engine_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;

std::shared_ptr<ClipSet> Parse(std::string_view json) {
    return std::make_shared<ClipSet>(Data::Parse(json, "test").As<ClipSet>());
}

class ClipPlayerTest : public test::EngineTest {
protected:
    ClipPlayerTest() {
        scope.Listen(player.EventReached, [this](const std::string& name) { heard.push_back(name); });
        scope.Listen(player.Completed, [this](const std::string& name) { heard.push_back(name + " done"); });
    }

    Node& lid = root.AddChild("lid").SetLocalPosition({10, 0});
    Image& image = lid.Add<Image>("items/star");
    ClipPlayer& player = root.Add<ClipPlayer>(Parse(R"({
        "skins": {"gold": {"lid": "items/gold"}},
        "clips": {
            "open": {
                "tracks": {"lid": {"position": [[0, [0, 0]], [1, [0, 100], "InQuad"]]},
                           "turn": {"node": "lid", "rotation": [[0, 0], [1, 90]]}},
                "events": [[0, "start"], [0.5, "middle"], [1, "end"]]},
            "blink": {"length": 0.5, "tracks": {"lid": {"sprite": [[0, "items/gift"], [0.25, "items/heart"]]}}}}})"));
    std::vector<std::string> heard;
};

TEST_F(ClipPlayerTest, EasesFromTheRestPoseHoldsTheEndAndIsUndoneByTheNextClip) {
    player.SetTrackMuted("turn", true);
    player.Play("open");
    RunSeconds(0.5);
    EXPECT_NEAR(lid.LocalPosition().y, 25, 0.01);
    RunSeconds(1);
    EXPECT_EQ(lid.LocalPosition(), Vec2(10, 100));
    EXPECT_EQ(lid.LocalRotation(), 0);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "end", "open done"));

    player.Play("blink");
    EXPECT_EQ(lid.LocalPosition(), Vec2(10, 0));
}

TEST_F(ClipPlayerTest, PlaysBackwardsAndALoopMakesWayForTheQueue) {
    player.Play("open", {.loop = true, .speed = -2});
    EXPECT_EQ(lid.LocalRotation(), 90);
    RunSeconds(0.6);
    player.Queue("blink");
    RunSeconds(2);
    EXPECT_THAT(
        heard, ElementsAre("end", "middle", "start", "open done", "end", "middle", "start", "open done", "blink done"));
}

TEST_F(ClipPlayerTest, AListenerMayReplaceTheClip) {
    scope.Listen(player.EventReached, [this](const std::string& name) {
        if (name == "end") player.Play("blink");
    });
    player.Play("open");
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "end", "blink done"));
}

TEST_F(ClipPlayerTest, ASkinOutlastsASpriteTrack) {
    player.Play("blink");
    RunSeconds(0.3);
    EXPECT_EQ(image.GetSprite().Id(), "items/heart");
    EXPECT_FALSE(player.SetSkin("tin"));
    EXPECT_TRUE(player.SetSkin("gold"));
    player.ResetPose();
    EXPECT_EQ(image.GetSprite().Id(), "items/gold");
}

TEST_F(ClipPlayerTest, MistakesAreNamed) {
    EXPECT_FALSE(player.Play("dance"));
    EXPECT_EQ(log.TakeErrors("dance"), 1);
    for (const char* track : {R"("size": [[0, 1]])", R"("alpha": [[1, 0], [0, 1]])", R"("alpha": [])"}) {
        EXPECT_THROW(Parse(std::string(R"({"clips": {"a": {"tracks": {"b": {)") + track + "}}}}}"), DataError) << track;
    }
    for (const std::string& file : Data::List("clips")) EXPECT_NO_THROW(Data::Load(file).As<ClipSet>()) << file;
}

}  // namespace
}  // namespace od
